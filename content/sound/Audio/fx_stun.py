"""A knock on the head, and stars."""

sound = effect(thud(0.08, 200), (0.05, chime(0.1, 1760) * 0.5), (0.12, chime(0.1, 2350) * 0.4), louder=-5)
