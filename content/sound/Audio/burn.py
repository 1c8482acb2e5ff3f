"""A jet of fire, for as long as a breath lasts."""

sound = effect(flame(1.5, 1100), louder=-3)
