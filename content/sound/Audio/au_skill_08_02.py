"""The mine bursts into glue."""

sound = effect(thud(0.3, 70), blast(0.3, 2600), (0.12, play(bubble, 0.08, "G3 D3 A3 E3") * 0.4))
