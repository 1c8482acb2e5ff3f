"""Frost creeps over an enemy."""

sound = effect(chime(0.15, 2600) * 0.6, whoosh(0.3, 3000, 1500) * 0.5, louder=-7)
