"""The drone dives and discharges."""

sound = effect(motor(0.2, 48, 620, 380) * 0.4, (0.12, zap(0.28, 1100, 180)), (0.12, blast(0.2, 8000) * 0.5))
