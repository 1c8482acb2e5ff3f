"""A pump thuds and a jet of oil hisses alight."""

sound = effect(thud(0.15, 70) * 0.5, (0.04, whoosh(0.3, 300, 900) * 0.5), (0.08, flame(1.0, 700)), louder=-2)
