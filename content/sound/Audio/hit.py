"""A blow on a tin hide."""

sound = effect(clank(0.1, 640) * 0.6, thud(0.08, 160), louder=-5)
