"""A coil of current snaps tight with a low buzz."""

sound = effect(zap(0.35, 220, 900, 160), tick(2600) * 0.5, louder=-3)
