"""A short fanfare, with bells on its last chord."""

sound = effect(
    reverb(unit(play(horn, 0.12, "G4 C5 E5 G5+E5 - E5 G5+C6+E5 - - - - -")), 0.6, 0.25),
    (0.72, unit(play(chime, 0.06, "C6 E6 G6 C7 - - - -")) * 0.35),
    (0.72, thud(0.3, 70) * 0.6),
    louder=3,
)
