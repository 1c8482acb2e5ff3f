"""The prize wheel's pawl, clicking ever more slowly."""

moments = np.cumsum(np.geomspace(0.045, 0.26, 24)) - 0.045
sound = effect(*[(moment, mix(tick(2000), clank(0.05, 1100 - 90 * moment) * 0.6)) for moment in moments], louder=-3)
