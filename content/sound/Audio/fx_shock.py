"""A crackle of current holds an enemy."""

sound = effect(zap(0.16, 2200, 900), tick(5000) * 0.5, louder=-8)
