"""Brings a signal to its loudness, and finds what is wrong with a finished clip."""

import numpy as np

from dsp import RATE, decibels, faded, filtered, gain, moving_mean, peak, samples

EFFECT_CEILING = -4  # dBFS. The two ceilings together stay just under full scale.
MUSIC_CEILING = -9
LOUDNESS_TOLERANCE = 1


def channels(signal):
    return signal.reshape(len(signal), -1).T


def k_weighting(frequency):
    """The ear's sensitivity, closely after ITU-R BS.1770: less deep bass, 4 dB more treble."""
    treble = (frequency / 1650) ** 4
    return frequency**2 / (frequency**2 + 38**2) * np.sqrt((1 + gain(8) * treble) / (1 + treble))


def loudness(signal):
    """LUFS of stereo music as a whole, or of a mono effect's loudest tenth of a second."""
    power = sum(filtered(channel, k_weighting) ** 2 for channel in channels(signal))
    if signal.ndim == 1:
        # The mixer sends a mono clip to both speakers.
        level = 2 * moving_mean(np.pad(power, samples(0.1)), samples(0.1)).max()
    else:
        level = power.mean()
    return decibels(np.sqrt(level)) - 0.691


def audible(signal, below_peak):
    """The indices of the samples that are less than `below_peak` decibels under the peak."""
    return np.flatnonzero(np.abs(channels(signal)).max(axis=0) > peak(signal) * gain(-below_peak))


def mastered(signal, target):
    """Cuts the silence off both ends, eases the edges and sets the loudness."""
    start = max(audible(signal, 40)[0] - samples(0.001), 0)
    signal = signal[start : audible(signal, 50)[-1]]
    # Vorbis smears an attack backwards; a breath of silence keeps the smear off the first sample.
    signal = faded(signal, 0.001, min(0.3, len(signal) / RATE / 5))
    signal = np.concatenate((np.zeros_like(signal[: samples(0.003)]), signal))
    if signal.ndim == 2:  # Whole seconds, for the playlists to state.
        signal = np.pad(signal, ((0, -len(signal) % RATE), (0, 0)))
    return signal * gain(target - loudness(signal))


def has_click(channel):
    """Whether the waveform breaks somewhere, far more sharply than anywhere close by."""
    bend = np.diff(np.pad(channel, samples(0.01)), 4) / 3  # Leaves little but the top octave.
    nearby = np.sqrt(np.maximum(moving_mean(bend**2, samples(0.01)), 0))
    return np.any(np.abs(bend) > np.maximum(8 * nearby, 0.01))


def faults(clip, target):
    """What a listener would mind in a decoded clip."""
    checks = {
        "misses its loudness": abs(loudness(clip) - target) > LOUDNESS_TOLERANCE,
        "peaks too high": decibels(peak(clip)) > (EFFECT_CEILING if clip.ndim == 1 else MUSIC_CEILING),
        "starts late": audible(clip, 40)[0] > samples(0.01),
        "starts or ends abruptly": peak(clip[[0, -1]]) > gain(-50),
        "is off centre": abs(clip.mean()) > gain(-50),
        "clicks": any(has_click(channel) for channel in channels(clip)),
    }
    return [fault for fault, found in checks.items() if found]
