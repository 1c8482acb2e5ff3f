from synth import *

sound = sine(0.5, 441) * 0.5
