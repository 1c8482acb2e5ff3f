"""An explosion."""

sound = effect(thud(0.4, 60), blast(0.55, 3800) * 1.4)
