"""A vat of gel boils over."""

sound = effect(thud(0.5, 58), flame(1.3, 500), (0.1, play(bubble, 0.085, "C3 G3 D3 B3 F3 D4 A3 E4 G3 C4 F4") * 0.55), louder=3)
