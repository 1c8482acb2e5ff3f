"""Energy is let loose."""

sound = effect(zap(0.22, 300, 1000) * 0.6, bubble(0.22, 440) * 0.6, louder=-3)
