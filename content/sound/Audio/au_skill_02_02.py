"""The bottle shatters and its oil catches."""

sound = effect(clank(0.15, 2900), (0.03, clank(0.12, 3700) * 0.6), (0.08, clank(0.1, 3300) * 0.4), (0.04, flame(0.65, 900) * 1.3))
