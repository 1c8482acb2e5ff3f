"""An enemy catches fire."""

sound = effect(flame(0.35, 1400), louder=-6)
