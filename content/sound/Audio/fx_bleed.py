"""A cut, and a drip."""

sound = effect(whoosh(0.08, 5000, 2500) * 0.6, (0.06, bubble(0.12, 260)), louder=-6)
