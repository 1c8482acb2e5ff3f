"""A small hole in space gulps whoever walks into it with a falling swirl."""

sound = effect(whoosh(0.35, 1800, 500, 160), thud(0.2, 70) * 0.5, louder=-2)
