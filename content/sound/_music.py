"""The town band, and how its loops are put together."""

from synth import *

MUSIC_LOUDNESS = -24


def reed(seconds, pitch):
    return fade(harmonics(seconds, pitch * wobble(seconds, 5, 0.003), [1, 0.2, 0.4, 0.1, 0.14, 0.04, 0.05]), 0.03, 0.09)


def horn(seconds, pitch):
    return fade(lowpass(saw(seconds, pitch * wobble(seconds, 5.5, 0.003), 14), pitch * 3.5, 1), 0.02, 0.06)


def tuba(seconds, pitch):
    return decay(harmonics(seconds, pitch, [1, 0.7, 0.4, 0.2, 0.1, 0.05]), 0.012, 1.6)


def banjo(seconds, pitch):
    return pluck(seconds + 0.12, pitch)


def kick():
    return decay(sine(0.2, curve(0.2, 150, 58, 48)))


def snare():
    return decay(bandpass(noise(0.16, 8), 2400, 0.6) + 0.35 * sine(0.16, 190))


def accompany(chords, voicings, figure):
    """A score with one `figure` for each chord; {0}, {1} ... are the notes of that chord's voicing."""
    return " ".join(figure.format(*voicings[chord].split()) for chord in chords.split())


def tune(seconds, *tracks):
    """A seamless loop. A track is (signal, its peak in decibels, place from left to right)."""
    band = mix(*[pan(signal / peak(signal) * gain(decibels), place) for signal, decibels, place in tracks])
    return level(loop(reverb(band, 1.1, 0.25), seconds), MUSIC_LOUDNESS, -9, window=3)
