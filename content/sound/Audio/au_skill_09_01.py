"""The boomerang whirls away."""

sound = effect(whoosh(0.45, 900, 1900, 1100) * wobble(0.45, 15, 0.95))
