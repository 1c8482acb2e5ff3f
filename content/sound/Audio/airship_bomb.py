"""A small bomb bursts with a sharp crack and the clatter of its casing."""

sound = effect(thud(0.3, 78), blast(0.32, 5200) * 0.8, (0.03, clank(0.14, 640)))
