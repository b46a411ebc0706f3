"""The small instruments that the effect recipes play."""

import numpy as np

from dsp import (
    RATE, band, clock, curve, faded, filtered, gain, hertz, mix, noise, phase_of, samples, wander,
)

# What a struck thing is made of: (frequency ratio, level) of each partial.
FELT = ((1, 1), (2, 0.12), (3, 0.03))
MARIMBA = ((1, 1), (4, 0.25), (9.2, 0.04))
WOOD = ((1, 1), (1.58, 0.5), (2.45, 0.3), (3.9, 0.12))
BELL = ((1, 1), (2, 0.22), (2.76, 0.14), (5.4, 0.04))
METAL = ((1, 1), (1.47, 0.6), (2.09, 0.45), (2.92, 0.25), (4.1, 0.12))
# What a held tone is made of: the level of each harmonic.
PURE = (1, 0.08)
REED = (1, 0.25, 0.55, 0.12, 0.28, 0.05, 0.12)


def strike(material, pitch, seconds, attack=0.002):
    """One struck note. The higher a partial, the sooner it dies."""
    time, frequency = clock(seconds), hertz(pitch)
    partials = (
        level * np.sin(2 * np.pi * frequency * ratio * time) * gain(-50 * ratio**0.5 * time / seconds)
        for ratio, level in material
        if frequency * ratio < 12000
    )
    return faded(sum(partials), attack, seconds / 5)


def run(material, notes, gap, seconds, attack=0.002):
    """Struck notes, `gap` seconds apart."""
    return mix(*(
        (i * gap, 1, strike(material, note, seconds, attack)) for i, note in enumerate(notes.split())
    ))


def slide(harmonics, pitches, seconds, decay=0):
    """A tone that glides through the pitches while it loses `decay` decibels."""
    time = clock(seconds)
    phase = phase_of(curve([hertz(pitch) for pitch in pitches], len(time)))
    tone = sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))
    return faded(tone * gain(-decay * time / seconds), 0.005, seconds / 3)


def bubble(start, end, seconds=0.09):
    return slide(PURE, (start, end, end), seconds, decay=26)


def whoosh(centres, seconds):
    """Moving air: a band of noise whose centre glides through the given frequencies."""
    count = samples(seconds)
    centre, air = curve(centres, count), noise(count, 2)
    bands = (
        filtered(air, lambda f: band(f, fixed, 0.25)) * band(fixed, centre, 0.45) / fixed**0.5
        for fixed in np.geomspace(200, 8000, 17)
    )
    return faded(sum(bands), seconds * 0.2, seconds * 0.6)


def tap(pitch, seconds=0.07, material=WOOD):
    """A knock with the short scuff of the contact in it."""
    scuff = whoosh((3 * hertz(pitch),), 0.012)
    return mix((0, 1, strike(material, pitch, seconds, attack=0.001)), (0, 0.25, scuff))


def footsteps(pitches, gap, count):
    """Light feet that alternate between the pitches."""
    steps = [mix((0, 1, bubble(0.8 * hertz(p), p, 0.08)), (0, 0.5, tap(p))) for p in pitches]
    return mix(*((i * gap, 0.97**i, steps[i % len(steps)]) for i in range(count)))


def bee(pitches, seconds, seed):
    """One bee, louder as its pitch rises towards the listener."""
    count = samples(seconds)
    course = curve(pitches, count)
    phase = phase_of(course * (1 + 0.025 * wander(count, 16, seed)))
    wings = sum(np.sin(n * phase + n * n) / n for n in range(1, 32))
    body = filtered(wings, lambda f: band(f, 1000, 1.4))
    nearness = (course / course.max()) ** 4 * (1 + 0.15 * wander(count, 25, seed + 1))
    return faded(body * nearness, 0.04, seconds / 3)


def rain(seconds):
    """A shower: a hiss, a low wash and a scatter of single drops."""
    count = samples(seconds)
    gusts = 1 + 0.12 * wander(count, 3, 3)
    hiss = filtered(noise(count, 4), lambda f: band(f, 2600, 1.1)) * gusts
    wash = filtered(noise(count, 5), lambda f: band(f, 400, 1.2))
    drops = (
        (when * (seconds - 0.05), 0.1 + 0.7 * force**4, bubble(900 + 2600 * size, 1300 + 3400 * size, 0.025))
        for when, force, size in np.random.RandomState(6).rand(70 * count // RATE, 3)
    )
    return faded(mix((0, 1, hiss), (0, 0.55, wash), *drops), 0.08, seconds / 3)
