"""A latch, a creaking lid and the shine within."""

sound = effect(
    clank(0.12, 700),
    (0.1, unit(bandpass(motor(0.32, 42, 130, 230), 900, 3)) * 0.5),
    (0.4, thud(0.15, 110) * 0.7),
    (0.42, reverb(play(chime, 0.07, "G5 B5 D6 G6+B5 - - - -"), 0.5, 0.3) * 0.4),
    louder=2,
)
