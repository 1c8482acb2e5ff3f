"""The boomerang glances off."""

sound = effect(clank(0.16, 1250) * 0.7, decay(sine(0.2, curve(0.2, 1500, 2500))) * 0.4, louder=-3)
