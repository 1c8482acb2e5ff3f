"""The carrier sounds its horn."""

sound = effect(motor(0.8, 3, 104, 110, 110, 110), motor(0.8, 3, 156, 165, 165, 165) * 0.7, whoosh(0.5, 4000, 2500) * 0.25)
