"""The vortex winds up."""

sound = effect(whoosh(0.8, 250, 1500, 500) * wobble(0.8, 8, 0.7), fade(sine(0.8, curve(0.8, 160, 440) * wobble(0.8, 8, 0.12)), 0.3, 0.4) * 0.4)
