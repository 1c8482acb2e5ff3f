"""A small synthesiser for the scripts under content/sound and content/video.

A signal is a numpy array of samples: one row for mono, two for stereo. Lengths are in seconds and pitches in hertz;
where a pitch or a cut-off may move, it is itself a signal (see `curve`). Filters and rooms work on the spectrum, which
needs no per-sample loop. Noise is seeded, so a script always makes the same sound.
"""

import re

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def length(signal):
    return signal.shape[-1] / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The pitch of a name such as "A4", "F#3" or "Bb2"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitones = SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitones - 57) / 12)


# Shapes


def curve(seconds, *values):
    """Glides through positive values at even times and even ratios, which is how pitch is heard."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(values)), np.log(values)))


def decay(signal, attack=0.002, fall=5):
    """Struck: rises quickly, then dies away by `fall` time constants, to silence."""
    progress = np.linspace(0, 1, signal.shape[-1])
    return fade(signal * np.exp(-fall * progress), attack, length(signal) / 5)


def fade(signal, attack, release):
    """Held: rises, stays and falls."""
    time = clock(length(signal))
    ramp = np.clip(time / attack, 0, 1) * np.clip((time[-1] - time) / release, 0, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def wobble(seconds, rate, depth):
    """A factor around 1: vibrato for a pitch, tremolo for a signal."""
    return 1 + depth * sine(seconds, rate)


# Sources


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE


def sine(seconds, pitch):
    return np.sin(phase(seconds, pitch))


def harmonics(seconds, pitch, strengths):
    """The overtones at these strengths, without those too high to be sampled."""
    angle, highest = phase(seconds, pitch), RATE / 2 / np.max(pitch)
    return sum(weight * np.sin(n * angle) for n, weight in enumerate(strengths, 1) if weight and n < highest)


def saw(seconds, pitch, overtones=24):
    return harmonics(seconds, pitch, [0.6 / n for n in range(1, overtones + 1)])


def square(seconds, pitch, overtones=15):
    return harmonics(seconds, pitch, [n % 2 / n for n in range(1, overtones + 1)])


def noise(seconds, seed=0):
    return np.random.RandomState(seed).uniform(-1, 1, samples(seconds))


def ring(seconds, pitch, modes):
    """A struck body: each mode is (ratio to the pitch, strength, how fast it falls)."""
    audible = [mode for mode in modes if mode[0] * pitch < RATE / 2]
    return sum(strength * decay(sine(seconds, ratio * pitch), 0.001, fall) for ratio, strength, fall in audible)


def pluck(seconds, pitch, brightness=1.0):
    """A string plucked near its end: the high overtones die first."""
    modes = [(n, np.sin(n * 0.55) / n ** (2.2 - brightness), seconds * (2.5 + 1.6 * n)) for n in range(1, 15)]
    return ring(seconds, pitch, modes)


# Filters and effects


def shape_spectrum(signal, response, tail=0.05):
    """Multiplies by `response(frequencies, size)`, with room for the tail so that it does not wrap round."""
    size = 1 << (signal.shape[-1] + samples(tail)).bit_length()
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE), size)
    return np.fft.irfft(spectrum, size)[..., : signal.shape[-1]]


def two_pole(signal, cutoff, resonance, numerator):
    """A moving cut-off is a cross-fade between fixed filters a quarter of an octave apart."""

    def fixed(at):
        def response(frequencies, _):
            s = 1j * frequencies / at
            return numerator(s) / (s * s + s / resonance + 1)

        return shape_spectrum(signal, response)

    if np.isscalar(cutoff):
        return fixed(cutoff)
    steps = 4 * np.log2(cutoff)
    stops = range(int(steps.min()), int(steps.max()) + 2)
    return sum(fixed(2 ** (stop / 4)) * np.clip(1 - abs(steps - stop), 0, 1) for stop in stops)


def lowpass(signal, cutoff, resonance=0.7):
    return two_pole(signal, cutoff, resonance, lambda s: 1)


def highpass(signal, cutoff, resonance=0.7):
    return two_pole(signal, cutoff, resonance, lambda s: s * s)


def bandpass(signal, centre, resonance=1.5):
    return two_pole(signal, centre, resonance, lambda s: s / resonance)


def drive(signal, amount):
    return np.tanh(signal / peak(signal) * amount)


def pan(signal, position):
    """Mono to stereo; -1 is left and 1 right."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], signal)


def reverb(signal, seconds, wet):
    """Adds a room that rings for `seconds`; the signal grows by as much."""
    rooms = np.array([decay(lowpass(noise(seconds, seed), 3500), 0.02, 7) for seed in range(signal.ndim)]).squeeze()
    rooms /= np.sqrt((rooms**2).sum() / signal.ndim)
    dry = pad(signal, samples(length(signal) + seconds))
    return dry + wet * shape_spectrum(highpass(dry, 200), lambda _, size: np.fft.rfft(rooms, size))


# Arranging


def pad(signal, count):
    return np.pad(signal, [(0, 0)] * (signal.ndim - 1) + [(0, count - signal.shape[-1])])


def mix(*parts):
    """Sums signals of any lengths. A part is a signal, or (start, signal)."""
    timed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    channels = max(signal.shape[:-1] for _, signal in timed)
    total = np.zeros((*channels, max(start + signal.shape[-1] for start, signal in timed)))
    for start, signal in timed:
        total[..., start : start + signal.shape[-1]] += signal
    return total


def play(instrument, step, score):
    """Plays `instrument(seconds, pitch)`. Each word of the score lasts one `step`: a note, a chord such as "C4+E4",
    "-" to hold the last one, or "." to rest. Bar lines are for the reader."""
    words, parts, voices = score.replace("|", " ").split(), [], {}
    for index, word in enumerate(words):
        held = next((n for n, later in enumerate(words[index + 1 :]) if later != "-"), len(words) - index - 1)
        for note in [] if word in (".", "-") else word.split("+"):
            if (note, held) not in voices:
                voices[note, held] = instrument((held + 1) * step, hertz(note))
            parts.append((index * step, voices[note, held]))
    return mix(*parts)


def beat(drum, step, pattern):
    """Each character lasts one `step`: "X" strikes hard, "x" softly, "." rests. Spaces are for the reader."""
    strokes = enumerate(pattern.replace(" ", ""))
    return mix(*[(index * step, drum * {"X": 1, "x": 0.5}[stroke]) for index, stroke in strokes if stroke != "."])


def loop(signal, seconds):
    """Folds what rings on past the end back onto the start, so that the seam is like any other moment."""
    count = samples(seconds)
    whole = pad(signal, -(-signal.shape[-1] // count) * count)
    return whole.reshape(*signal.shape[:-1], -1, count).sum(axis=-2)


# Levelling


def peak(signal):
    return np.abs(signal).max()


def loudness(signal, window=0.2):
    """Decibels below full scale of the loudest `window`, weighted roughly as the ear hears."""
    heard = highpass(pad(signal, signal.shape[-1] + samples(window)), 100, 0.5)
    heard += 0.58 * two_pole(heard, 1500, 0.5, lambda s: s * s + s)
    energy = np.cumsum(np.concatenate([[0], np.atleast_2d(heard**2).mean(axis=0)]))
    return 10 * np.log10((energy[samples(window) :] - energy[: -samples(window)]).max() / samples(window))


def level(signal, decibels, ceiling=-3, window=0.2):
    """Brings a signal to a loudness, and rounds off the peaks that would pass `ceiling`."""
    scaled = signal * gain(decibels - loudness(signal, window))
    knee = gain(ceiling) / 2
    return np.sign(scaled) * (np.minimum(abs(scaled), knee) + knee * np.tanh(np.maximum(abs(scaled) / knee - 1, 0)))
