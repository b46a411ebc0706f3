"""A cat's voice by formant synthesis: a gliding buzz, shaped by a mouth that opens and closes."""

import numpy as np

from dsp import band, clock, curve, faded, filtered, mix, noise, phase_of, unit, wander

# Mouth shapes: the first three formants in hertz, and how much sound gets out. A cat's vocal tract
# is half as long as ours, so its formants lie about an octave higher.
MOUTHS = {
    "m": (550, 1900, 3900, 0.22),
    "r": (750, 1800, 3900, 0.55),
    "i": (900, 3200, 4700, 0.65),
    "e": (1250, 2900, 4600, 0.90),
    "a": (1650, 2600, 4400, 1.00),
    "o": (1200, 1950, 4100, 0.75),
    "u": (800, 1450, 3800, 0.35),
}
BANDWIDTHS = (380, 450, 650)
TRILL_RATE = 27


def resonance(frequency, centre, bandwidth):
    return centre**2 / np.hypot(centre**2 - frequency**2, bandwidth * frequency)


def meow(word, pitches, seconds, size=1.0):
    """Says a word spelled in MOUTHS along a pitch contour. An "r" is rolled; a kitten's size is under 1."""
    time = clock(seconds)
    count = len(time)
    *formants, openness = (curve(track, count) for track in zip(*(MOUTHS[letter] for letter in word)))
    rolled = curve([letter == "r" for letter in word], count)
    trill = rolled * (0.5 + 0.5 * np.sin(2 * np.pi * TRILL_RATE * time))
    # No throat holds a pitch. Without this unsteadiness the voice is a siren.
    jitter = 0.010 * wander(count, 22, 7) + 0.004 * wander(count, 260, 8)
    pitch = curve(pitches, count) * (1 + jitter - 0.07 * trill)
    phase = phase_of(pitch)

    def mouth(frequency):
        peaks = (resonance(frequency, f / size, width) for f, width in zip(formants, BANDWIDTHS))
        # Two fixed formants stand for the rest of the tract, which keeps the upper harmonics alive.
        upper = resonance(frequency, 6200 / size, 1500) * resonance(frequency, 8000 / size, 2500)
        return np.prod(list(peaks), axis=0) * upper

    levels = np.array([mouth(n * pitch) / n**0.5 for n in range(1, 17)])
    levels /= np.linalg.norm(levels, axis=0)
    voice = sum(level * np.sin(n * phase + n * n) for n, level in enumerate(levels, 1))
    breath = unit(filtered(noise(count, 9), lambda f: band(f, 3000 / size, 0.7)))
    voice += 0.06 * breath * openness * (1 + np.sin(phase))
    shimmer = 1 + 0.05 * wander(count, 90, 10)
    return faded(voice * openness * shimmer * (1 - 0.85 * trill), 0.025, seconds / 4)


def purr_breath(rate, centre, seconds):
    """One breath of a purr: `rate` flaps a second, pitched high enough for a phone's speaker."""
    count = len(clock(seconds))
    phase = phase_of(rate * (1 + 0.03 * wander(count, 8, 11)))
    flaps = filtered(sum(np.cos(n * phase) for n in range(1, 60)), lambda f: band(f, centre, 0.9))
    air = filtered(noise(count, 12), lambda f: band(f, 2 * centre, 1.1)) * ((1 + np.cos(phase)) / 2) ** 3
    return faded(unit(flaps) + 0.7 * unit(air), 0.07, seconds / 3)


def purr():
    """A breath out and a lighter one in."""
    return mix((0, 1, purr_breath(25, 260, 0.75)), (0.72, 0.6, purr_breath(28, 340, 0.55)))
