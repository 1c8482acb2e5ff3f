"""A gel bomb pops from its tube."""

sound = effect(bubble(0.13, 190), thud(0.08, 110) * 0.5, whoosh(0.2, 1200, 500) * 0.2)
