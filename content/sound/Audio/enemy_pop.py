"""An enemy bursts: a dull knock, a puff and the rattle of its loosened springs. Heard often, so it sits low."""

sound = effect(
    thud(0.14, 120),
    blast(0.18, 5200) * 0.7,
    (0.03, tick(3400) * 0.5),
    (0.06, tick(2600) * 0.4),
    (0.02, clank(0.12, 1900) * 0.25),
    louder=-6,
)
