"""A fuse is lit."""

sound = effect(tick(2600), whoosh(0.45, 7000, 5000) * 0.6, louder=-7)
