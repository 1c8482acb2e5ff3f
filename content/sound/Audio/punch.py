"""A heavy fist lands."""

sound = effect(thud(0.24, 75), blast(0.1, 3000), clank(0.2, 240) * 0.4)
