"""The little dragon chirps and puffs a short, bright breath."""

sound = effect(zap(0.12, 900, 1800, 1300) * 0.3, (0.05, flame(0.7, 2600)), louder=-2)
