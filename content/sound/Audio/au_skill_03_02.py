"""The gel lands with a splat."""

sound = effect(whoosh(0.09, 2200, 500), thud(0.16, 90) * 0.6, (0.08, bubble(0.07, 420) * 0.5), (0.17, bubble(0.06, 600) * 0.3))
