"""Coins dropping into a purse."""

sound = effect(*[(0.055 * n, clank(0.2, pitch)) for n, pitch in enumerate([2100, 2500, 2250, 2800, 3150])])
