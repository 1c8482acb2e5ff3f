"""The airship's bell and propellers."""

sound = effect(beat(chime(0, 1175), 0.13, "Xx") * 0.35, motor(0.85, 21, 95, 125, 118))
