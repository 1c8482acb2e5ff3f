"""The musket: a flint's snap and a short crack."""

sound = effect(tick(3200) * 0.5, (0.012, blast(0.18, 7000)), (0.012, thud(0.1, 130) * 0.6), louder=-4)
