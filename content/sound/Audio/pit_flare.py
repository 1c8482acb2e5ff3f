"""A pit of embers catches and roars up."""

sound = effect(thud(0.2, 60) * 0.6, flame(0.45, 1800), louder=-2)
