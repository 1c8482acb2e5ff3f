"""The drill spins up and grinds."""

sound = effect(motor(0.6, 55, 170, 480, 520, 440), (0.15, whoosh(0.45, 2600, 3400) * wobble(0.45, 38, 0.9) * 0.4))
