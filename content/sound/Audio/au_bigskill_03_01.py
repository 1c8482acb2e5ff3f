"""The laser charges and burns."""

sound = effect(motor(0.4, 30, 200, 1500) * 0.4, (0.35, zap(1, 1400, 220, 150, 110)), (0.35, thud(0.6, 55)), louder=3)
