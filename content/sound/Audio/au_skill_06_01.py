"""The fire dragon draws breath and roars."""

sound = effect(whoosh(0.18, 500, 2000) * 0.4, (0.1, flame(0.8, 1500)), (0.1, motor(0.6, 31, 110, 72) * 0.25))
