"""A boss is coming: the alarm bell, a steam siren and two heavy steps."""

sound = effect(
    beat(clank(0.4, 740), 0.15, "XxXx") * 0.4,
    beat(motor(0.7, 6, 147, 220, 233, 208), 0.75, "XX"),
    beat(thud(0.6, 50), 0.75, "XX"),
    louder=3,
)
