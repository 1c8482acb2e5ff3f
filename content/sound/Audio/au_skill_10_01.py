"""A load whistles down and lands."""

sound = effect(fade(sine(0.36, curve(0.36, 1900, 800)), 0.06, 0.05) * 0.16, (0.33, thud(0.35, 62)), (0.33, blast(0.35, 2400)))
