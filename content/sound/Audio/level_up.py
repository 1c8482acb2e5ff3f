"""A level-up: a quick rising arpeggio on bells over a soft swell, bright enough to stop the battle for."""

sound = effect(
    reverb(unit(play(chime, 0.065, "C5 E5 G5 C6 E6")), 0.5, 0.3),
    (0.0, whoosh(0.35, 400, 2400) * 0.35),
    (0.26, thud(0.22, 90) * 0.5),
    louder=1,
)
