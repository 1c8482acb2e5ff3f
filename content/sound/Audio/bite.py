"""Steel jaws snap."""

sound = effect(tick(1900), clank(0.06, 820) * 0.6, (0.07, clank(0.11, 520)), (0.07, thud(0.07, 150) * 0.6), louder=-3)
