"""The net is cast and twangs taut."""

sound = effect(whoosh(0.16, 3200, 900) * 0.7, (0.11, unit(pluck(0.35, 196))), (0.15, unit(pluck(0.3, 294)) * 0.6))
