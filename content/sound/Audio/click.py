"""A small brass switch."""

sound = effect(tick(2300), clank(0.06, 940) * 0.7, (0.035, tick(1500) * 0.5), louder=-6)
