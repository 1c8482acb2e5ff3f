from synth import *

seconds = 1
sound = sine(1, 441) * 0.5


def frame(time):
    colour = "#ff0000" if time < 0.5 else "#0000ff"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="36" height="20"><rect width="36" height="20" fill="{colour}"/></svg>'
