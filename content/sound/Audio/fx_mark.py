"""A target is marked."""

sound = effect(tick(3200), (0.04, chime(0.05, 3100) * 0.4), louder=-8)
