"""The stuff that effects are made of, and the one level they all share."""

from synth import *

EFFECT_LOUDNESS = -21
EFFECT_CEILING = -9


def effect(*parts, louder=0):
    """Mixes and levels an effect. Those heard many times a second sit a little lower, rare ones a little higher."""
    return level(fade(highpass(mix(*parts), 35), 0.001, 0.02), EFFECT_LOUDNESS + louder, EFFECT_CEILING)


def unit(signal):
    return signal / peak(signal)


def thud(seconds, pitch):
    return decay(drive(sine(seconds, curve(seconds, pitch * 3, pitch, pitch * 0.8, pitch * 0.7)), 1.6))


def blast(seconds, brightness):
    return unit(decay(lowpass(noise(seconds, 1), curve(seconds, brightness, brightness / 5, brightness / 14))))


def whoosh(seconds, *pitches):
    return unit(fade(bandpass(noise(seconds, 2), curve(seconds, *pitches), 2.5), seconds * 0.4, seconds * 0.6))


def clank(seconds, pitch):
    return unit(ring(seconds, pitch, [(1, 1, 6), (1.59, 0.7, 8), (2.76, 0.6, 9), (4.07, 0.4, 12), (5.4, 0.25, 16)]))


def tick(pitch):
    return unit(decay(bandpass(noise(0.03, 3), pitch, 5), 0.0005))


def bubble(seconds, pitch):
    return decay(sine(seconds, curve(seconds, pitch, pitch * 2.6)), 0.004, 3)


def zap(seconds, *pitches):
    jitter = 1 + 0.3 * unit(lowpass(noise(seconds, 4), 120))
    return unit(decay(saw(seconds, curve(seconds, *pitches) * jitter) * wobble(seconds, 70, 0.7), fall=2.5))


def motor(seconds, chop, *pitches):
    return unit(fade(lowpass(saw(seconds, curve(seconds, *pitches)), 2400) * wobble(seconds, chop, 0.6), 0.04, seconds / 3))


def flame(seconds, brightness):
    roar = unit(lowpass(noise(seconds, 5), brightness)) * (1 + 0.8 * unit(lowpass(noise(seconds, 6), 25)))
    crackle = unit(bandpass(noise(seconds, 7) ** 301, 2800))
    return unit(fade(roar + 0.5 * crackle, 0.05, seconds * 0.6))


def chime(seconds, pitch):
    return ring(seconds + 0.45, pitch, [(1, 1, 5), (2, 0.25, 7), (4.02, 0.18, 12)])
