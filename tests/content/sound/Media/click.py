from synth import *

sound = sine(0.1, 882) * 0.5
