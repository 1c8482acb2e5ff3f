"""The mouse rocket squeaks and fizzes away."""

sound = effect(beat(decay(sine(0.07, curve(0.07, 1700, 2700, 2200)), 0.01, 2), 0.09, "XX") * 0.4, (0.1, whoosh(0.38, 900, 4200)))
