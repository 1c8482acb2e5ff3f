"""Feet stuck in glue."""

sound = effect(bubble(0.16, 140), (0.08, bubble(0.12, 110) * 0.8), louder=-5)
