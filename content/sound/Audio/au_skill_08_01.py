"""A mine is set down and arms."""

sound = effect(thud(0.1, 140), tick(1500), (0.12, beat(fade(sine(0.05, 1320), 0.005, 0.02), 0.09, "xX") * 0.4))
