"""Acid fizzes on a hide."""

sound = effect(bubble(0.1, 520), (0.05, bubble(0.1, 700) * 0.7), whoosh(0.3, 6000, 4000) * 0.4, louder=-7)
