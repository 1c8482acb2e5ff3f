"""The great wheel rumbles off."""

sound = effect(motor(0.7, 13, 55, 88), beat(clank(0.09, 310), 0.085, "XxXxXxx") * 0.6)
