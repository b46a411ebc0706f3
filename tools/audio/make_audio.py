#!/usr/bin/python3
"""Makes the game's Ogg clips from the scores and recipes beside this script, and checks them."""

import argparse
import subprocess
import sys
from functools import partial

import numpy as np

from dsp import RATE, decibels, mix, peak
from effects import EFFECTS, PLAYED_TOGETHER
from mastering import EFFECT_CEILING, faults, loudness, mastered
from score import HERE, perform

SOUNDS = HERE.parents[1] / "content" / "Sounds"
MUSIC_LOUDNESS = -27
MUSIC = {score.stem: (MUSIC_LOUDNESS, partial(perform, score)) for score in sorted(HERE.glob("music/*.abc"))}
CLIPS = {**EFFECTS, **MUSIC}
SIZE_LIMIT = 4_000_000


def path_of(name):
    return SOUNDS / ("BGM" if name in MUSIC else "SFX") / f"{name}.ogg"


def write(name, signal):
    path_of(name).parent.mkdir(parents=True, exist_ok=True)
    quality = 1.5 if name in MUSIC else 5
    # A fixed stream serial number keeps an unchanged clip's file unchanged.
    options = ["-Q", "-r", f"-R{RATE}", f"-C{signal.ndim}", f"-q{quality}", "--serial=1"]
    pcm = np.round(np.clip(signal, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "-o", path_of(name), "-"], input=pcm, check=True)


def read(name):
    pcm = subprocess.check_output(["oggdec", "-Q", "-R", "-o", "-", path_of(name)])
    signal = np.frombuffer(pcm, "<i2") / 32768
    return signal.reshape(-1, 2) if name in MUSIC else signal


def faults_of_set():
    """What is wrong with the clips taken together."""
    for names in PLAYED_TOGETHER:
        level = decibels(peak(mix(*((0, peak(clip), clip) for clip in map(read, names)))))
        if level > EFFECT_CEILING:
            yield f"{' + '.join(names)} peak at {level:.1f} dBFS"
    size = sum(path_of(name).stat().st_size for name in CLIPS)
    if size > SIZE_LIMIT:
        yield f"the clips take {size} bytes"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="a clip to make (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    options = parser.parse_args()
    if unknown := set(options.names) - set(CLIPS):
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")

    problems = []
    for name in options.names or CLIPS:
        target, recipe = CLIPS[name]
        if not options.check:
            write(name, mastered(recipe(), target))
        clip = read(name)
        print(f"{name:26}{len(clip) / RATE:6.2f} s{loudness(clip):7.1f} LUFS{decibels(peak(clip)):7.1f} dBFS")
        problems += [f"{name} {fault}" for fault in faults(clip, target)]
    problems += faults_of_set()
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
