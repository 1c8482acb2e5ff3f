"""What the clips share: easing, the frame around a picture, and a small brass band."""

from synth import *


def ease(time, start, end):
    """From 0 at `start` to 1 at `end`, gently at both."""
    share = min(max((time - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def pop(time, start):
    """A scale that springs from 0 past 1 and settles."""
    return max(1.15 * ease(time, start, start + 0.2) - 0.15 * ease(time, start + 0.2, start + 0.35), 0.001)


def screen(drawing):
    """The virtual screen at half size."""
    return f'<svg width="540" height="960" viewBox="0 0 1080 1920">{drawing}</svg>'


def horn(seconds, pitch):
    return fade(lowpass(saw(seconds, pitch * wobble(seconds, 5.5, 0.003)), pitch * 4), 0.025, seconds / 3)


def bell(seconds, pitch):
    return ring(seconds + 0.7, pitch, [(1, 1, 4), (2, 0.5, 5), (2.4, 0.3, 7), (4.1, 0.15, 10)])


tick = decay(bandpass(noise(0.04), 2600, 4))
thump = decay(sine(0.4, curve(0.4, 170, 55, 45)))
