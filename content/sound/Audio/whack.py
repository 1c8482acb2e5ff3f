"""A hard-wood blade cracks against a hide and whirs on."""

sound = effect(thud(0.07, 260) * 0.7, clank(0.08, 980) * 0.5, (0.03, whoosh(0.16, 1400, 700) * 0.5), louder=-4)
