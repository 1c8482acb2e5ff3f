"""An electric strike."""

sound = effect(zap(0.2, 1500, 500), tick(4200), louder=-3)
