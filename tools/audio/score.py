"""Plays ABC scores through abc2midi and FluidSynth."""

import os
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from dsp import RATE, faded, samples

HERE = Path(__file__).resolve().parent
SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
SYNTH_SETTINGS = ("chorus.active=0", "reverb.room-size=0.5", "reverb.damp=0.4", "reverb.level=0.7")


def perform(score):
    """The stereo performance of an ABC file."""
    if not SOUND_FONT.is_file():  # FluidSynth would carry on without it.
        raise FileNotFoundError(SOUND_FONT)
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        log = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        # A bar of the wrong length is only a warning to abc2midi, but it puts the voices out of step.
        if "Error" in log or "Warning" in log:
            raise ValueError(f"{score.name}:\n{log}")
        settings = [f"-osynth.{setting}" for setting in SYNTH_SETTINGS]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def jingle(name, seconds):
    """The mono performance of a file in jingles/, with its last chord damped to end after `seconds`."""
    signal = perform(HERE / "jingles" / f"{name}.abc").mean(axis=1)
    return faded(signal[: samples(seconds)], 0.001, seconds / 3)
