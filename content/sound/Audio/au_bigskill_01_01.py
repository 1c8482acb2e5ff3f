"""The main cannon: breech, salvo and echoes."""

sound = effect(clank(0.15, 420) * 0.5, (0.12, beat(mix(thud(0.7, 52), blast(0.9, 4500) * 1.3), 0.2, "Xxx")), louder=3)
