"""A signal flare hisses up and pops into a ringing star."""

sound = effect(whoosh(0.5, 500, 2200) * 0.7, (0.5, blast(0.12, 6000) * 0.5), (0.5, chime(0.5, 1760)), louder=-3)
