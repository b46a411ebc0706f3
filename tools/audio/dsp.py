"""Signal helpers. A signal is a NumPy array of samples; a stereo one has two columns."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def hertz(pitch):
    """The frequency of a note name such as "C5" or "Eb4". A number is a frequency already."""
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) - ("b" in pitch) + 12 * (int(pitch[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def moving_mean(values, width):
    """The mean of the `width` values around each value; the ends are held."""
    sums = np.cumsum(np.pad(values, (width // 2 + 1, (width - 1) // 2), mode="edge"))
    return (sums[width:] - sums[:-width]) / width


def curve(points, count):
    """`count` samples through evenly spaced points, with the corners rounded."""
    line = np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)
    return moving_mean(line, count // (2 * len(points)))


def phase_of(frequency):
    """The phase of an oscillator that follows a frequency given for each sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def noise(count, seed):
    """White noise. It is seeded, so that an unchanged recipe gives an unchanged file."""
    return np.random.RandomState(seed).standard_normal(count)


def wander(count, rate, seed):
    """A random drift of about -1 to 1 that turns `rate` times a second."""
    return curve(noise(2 + count * rate // RATE, seed), count)


def filtered(signal, response):
    """Scales each frequency of a mono signal by `response(frequency)`."""
    size = 1 << (len(signal) + samples(0.1)).bit_length()
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum)[: len(signal)]


def band(frequency, centre, octaves):
    """A bell-shaped response around `centre`."""
    return np.exp(-0.5 * (np.log2(np.maximum(frequency, 1) / centre) / octaves) ** 2)


def faded(signal, rise, fall):
    """Eases the first `rise` and the last `fall` seconds from and to silence."""
    index = np.arange(len(signal))
    ramp = np.minimum(index / samples(rise), 1) * np.minimum(index[::-1] / samples(fall), 1)
    return (signal.T * np.sin(ramp * np.pi / 2) ** 2).T


def peak(signal):
    return np.abs(signal).max()


def unit(signal):
    return signal / peak(signal)


def mix(*layers):
    """Adds up mono layers, each given as (start in seconds, peak level, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        total[samples(start) :][: len(signal)] += level * unit(signal)
    return total


def room(signal, seconds=0.5, wet=0.2):
    """Adds a soft reverberation that dies away in `seconds`."""
    time = clock(seconds)
    echoes = filtered(noise(len(time), 1), lambda f: band(f, 1500, 1.5))
    echoes = faded(echoes * gain(-60 * time / seconds), 0.02, 0.02)
    size = len(signal) + len(time)
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size), size)
    return mix((0, 1, signal), (0, wet, tail))
