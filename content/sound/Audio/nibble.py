"""A tin mouse gnaws: a squeak over two quick snaps of small teeth."""

sound = effect(decay(sine(0.06, curve(0.06, 2600, 3400, 2900)), 0.002, 4) * 0.5, tick(3300), clank(0.04, 1400) * 0.4,
               (0.05, tick(2800)), (0.05, clank(0.05, 1150) * 0.35), louder=-4)
