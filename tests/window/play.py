#!/usr/bin/python3
"""Plays the real window by mouse and keys under Xvfb, with the headless game beside it on the same seed,
size, clock and inputs. Fails on any blank frame of the window, and at resting moments on a window picture
that differs from the headless one: a missing picture, wrong scaling, a stale frame or a shifted one.

    play.py GAME PLAYTEST [--size 540x960] [--scenario journey|shapes] [--keep DIR]

The renderer is SDL's choice unless SDL_RENDER_DRIVER says otherwise. Where to click is read from the
headless game's tree; the window gets the same touch at the same logical point.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import numpy as np
from PIL import Image

REFERENCE = (1440, 2560)
# Capture at least this often.
CAPTURE_GAP = 0.05
# A frame is blank when one colour covers this share of it.
# The emptiest frame the game means to show is the dark of a scene change with one paw print, which is
# about a hundredth of the window.
BLANK_SHARE = 0.995
# Pictures are compared in blocks of this many pixels a side, which forgives a filter's edges.
BLOCK = 6
# A block differs when a channel of it is this much off.
BLOCK_DIFFERENCE = 40
# While a scene changes or a popup opens, the window is read this often, and a frame is kept when the next
# reading shows it too: a reading taken while the display copies a new frame in would be torn.
CLOSE_GAP = 0.008
STEADY = 0.02
# The colour of the bars beside the logical screen.
BARS = (0x2B, 0x1F, 0x26)


class Failure(Exception):
    pass


def logical_size(window):
    """The logical screen for a window of that size: 1440 x 2560, grown along one axis to its shape."""
    width, height = window
    aspect = min(max(width / max(height, 1), 9 / 21), 3 / 4)
    return (max(REFERENCE[0], round(REFERENCE[1] * aspect)), max(REFERENCE[1], round(REFERENCE[0] / aspect)))


def viewport(window):
    """The window's pixels that show the logical screen, between bars: (left, top, width, height)."""
    screen = logical_size(window)
    scale = min(window[0] / screen[0], window[1] / screen[1])
    size = (max(round(screen[0] * scale), 1), max(round(screen[1] * scale), 1))
    return ((window[0] - size[0]) // 2, (window[1] - size[1]) // 2, size[0], size[1])


def blocks(picture):
    """The picture's mean colour in each block."""
    height, width = (dimension // BLOCK * BLOCK for dimension in picture.shape[:2])
    return picture[:height, :width].reshape(height // BLOCK, BLOCK, width // BLOCK, BLOCK, 3).mean(axis=(1, 3),
                                                                                                dtype=np.float32)


def block_difference(first, second):
    """The share of blocks that differ, between two pictures' blocks."""
    return (np.abs(first - second).max(axis=2) > BLOCK_DIFFERENCE).mean()


def difference(first, second):
    """The share of blocks in which two pictures of one size differ."""
    return block_difference(blocks(first), blocks(second))


def fitted(picture, window):
    """The picture of a window, its logical screen scaled to fit that of a window of another size, between bars:
    what the game shows while it paints its first frame at a new size."""
    old = (picture.shape[1], picture.shape[0])
    left, top, width, height = viewport(old)
    new_left, new_top, new_width, new_height = viewport(window)
    scale = min(new_width / width, new_height / height)
    size = (max(round(width * scale), 1), max(round(height * scale), 1))
    screen = Image.fromarray(np.ascontiguousarray(picture[top:top + height, left:left + width]).astype(np.uint8))
    canvas = Image.new("RGB", window, BARS)
    canvas.paste(screen.resize(size), (new_left + (new_width - size[0]) // 2, new_top + (new_height - size[1]) // 2))
    return np.asarray(canvas).astype(np.int16)


class Headless:
    """oona-playtest, one command a line."""

    def __init__(self, program, folder, size, seed, now):
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--size", f"{size[0]}x{size[1]}", "--seed", str(seed), "--now", now],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.time = 0.0

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise Failure(f"the headless game refused '{line}': {answer.get('error')}")
        return answer

    def wait(self, seconds):
        if seconds > 0:
            self(f"wait {seconds:.4f}")
            self.time += seconds

    def objects(self):
        return self("tree")["objects"]

    def find(self, name):
        """The one active object whose path ends so, as the playtest finds it."""
        found = [o for o in self.objects() if o["path"] == name or o["path"].endswith("/" + name)]
        if len(found) != 1:
            raise Failure(f"expected one object called {name}, found {len(found)}")
        return found[0]

    def has(self, name):
        return any(o["path"].endswith("/" + name) for o in self.objects())

    def top_popup(self):
        popups = [o["path"].split("/")[3] for o in self.objects() if o["path"].count("/") == 3 and "/Popups/" in o["path"]]
        return popups[-1] if popups else None

    def scene(self):
        return self("tree")["scene"]

    def close(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=60)
        errors = self.process.stderr.read()
        if status != 0:
            raise Failure(f"the headless game ended with status {status}: {errors}")


class Display:
    """Xvfb that keeps its screen in a file, so that a frame can be read in a few milliseconds."""

    def __init__(self, folder, side):
        self.side = side
        self.folder = folder
        reader, writer = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{side}x{side}x24", "-fbdir", folder, "-noreset",
             "-nolisten", "tcp"], pass_fds=[writer], stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as answer:
            self.name = ":" + answer.readline().strip()
        if self.name == ":":
            raise Failure("Xvfb did not start")
        self.file = os.path.join(folder, "Xvfb_screen0")

    def pixels(self):
        """The whole screen, as rows of RGB."""
        # The file ends with the pixels: blue, green, red and a spare byte each.
        count = self.side * self.side * 4
        data = np.fromfile(self.file, dtype=np.uint8, offset=os.path.getsize(self.file) - count)
        return data.reshape(self.side, self.side, 4)[:, :, 2::-1]

    def close(self):
        self.process.terminate()
        self.process.wait()


class Window:
    """The game as players run it, touched through xdotool."""

    def __init__(self, display, program, folder, size, seed, log):
        self.display = display
        self.environment = dict(os.environ, DISPLAY=display.name)
        # The machines that run this have no sound card.
        self.environment.setdefault("SDL_AUDIODRIVER", "dummy")
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--size", f"{size[0]}x{size[1]}", "--seed", str(seed)],
            env=self.environment, stdout=log, stderr=subprocess.STDOUT)
        self.id = None
        for _ in range(300):
            found = self.xdotool("search", "--onlyvisible", "--name", "F1", check=False)
            if found:
                self.id = found.split()[0]
                break
            if self.process.poll() is not None:
                raise Failure(f"the game ended at start with status {self.process.returncode}")
            time.sleep(0.1)
        if not self.id:
            raise Failure("no window came up")
        self.place = None
        self.measure()

    def xdotool(self, *words, check=True):
        result = subprocess.run(["xdotool", *words], env=self.environment, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(words)}: {result.stderr.strip()}")
        return result.stdout.strip()

    def measure(self):
        """Where the window is on the screen now: (left, top, width, height)."""
        shell = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.id).splitlines())
        self.place = (int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"]))
        return self.place

    def size(self):
        return self.place[2:]

    def picture(self):
        left, top, width, height = self.place
        return np.ascontiguousarray(self.display.pixels()[top:top + height, left:left + width])

    def to_window(self, point):
        """A logical point, y up from the bottom, as a pixel of the window."""
        screen = logical_size(self.size())
        left, top, width, height = viewport(self.size())
        return (round(left + point[0] * width / screen[0]), round(top + (screen[1] - point[1]) * height / screen[1]))

    def move(self, point):
        x, y = self.to_window(point)
        self.xdotool("mousemove", "--window", self.id, str(x), str(y))

    def click(self, point):
        self.move(point)
        self.xdotool("click", "1")

    def press(self, point):
        self.move(point)
        self.xdotool("mousedown", "1")

    def release(self):
        self.xdotool("mouseup", "1")

    def wheel(self, point, notches):
        self.move(point)
        self.xdotool("click", "--repeat", str(abs(notches)), "--delay", "60", "4" if notches > 0 else "5")

    def key(self, name):
        self.xdotool("key", "--window", self.id, name)

    def resize(self, size):
        self.xdotool("windowsize", self.id, str(size[0]), str(size[1]))
        for _ in range(50):
            if self.measure()[2:] == tuple(size):
                return
            time.sleep(0.1)
        raise Failure(f"the window did not take the size {size}")

    def ended(self, within):
        try:
            return self.process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Recorder(threading.Thread):
    """Looks at the window all along, and keeps the first blank frame it sees."""

    def __init__(self, window, keep):
        super().__init__(daemon=True)
        self.window = window
        self.keep = keep
        self.running = True
        self.frames = 0
        self.longest_gap = 0.0
        self.blank = None
        self.lock = threading.Lock()
        self.has_drawn = False
        # The last few frames, to show what came before a blank one.
        self.recent = []
        # While it is a list, each steady frame that differs from the one before goes in, with its blocks.
        self.kept = None
        self.unsteady = None

    def keep_frames(self):
        with self.lock:
            self.kept = []
            self.unsteady = None

    def take_kept(self):
        with self.lock:
            kept, self.kept = self.kept, None
        return kept

    def run(self):
        last = time.monotonic()
        while self.running:
            with self.lock:
                try:
                    picture = self.window.picture()
                except (ValueError, OSError):
                    picture = None
                kept = self.kept
            # Outside the lock, which the moves of the scenario wait for.
            if picture is not None and kept is not None:
                self.keep_steady(picture, kept)
            now = time.monotonic()
            self.longest_gap = max(self.longest_gap, now - last) if self.frames else 0.0
            last = now
            if picture is not None:
                self.frames += 1
                self.look(picture)
            gap = CLOSE_GAP if self.kept is not None else CAPTURE_GAP
            time.sleep(max(0.0, gap - (time.monotonic() - now)))

    def keep_steady(self, picture, kept):
        reading = (picture, blocks(picture))
        earlier, self.unsteady = self.unsteady, reading
        if earlier is None or earlier[0].shape != picture.shape:
            return
        if block_difference(earlier[1], reading[1]) > STEADY:
            return
        if kept and kept[-1][0].shape == picture.shape and block_difference(kept[-1][1], earlier[1]) <= 0.002:
            return
        kept.append(earlier)

    def look(self, picture):
        sample = picture[::4, ::4].reshape(-1, 3)
        packed = (sample[:, 0].astype(np.uint32) << 16) | (sample[:, 1].astype(np.uint32) << 8) | sample[:, 2]
        share = np.unique(packed, return_counts=True)[1].max() / len(packed)
        is_blank = share >= BLANK_SHARE
        # Until the first picture the window shows whatever the display had.
        if not is_blank:
            self.has_drawn = True
        elif self.has_drawn and self.blank is None:
            self.blank = (time.monotonic(), share)
            Image.fromarray(picture).save(os.path.join(self.keep, "blank.png"))
            for number, (at, earlier) in enumerate(self.recent):
                Image.fromarray(earlier).save(os.path.join(self.keep, f"before-blank-{number}-{at:.2f}.png"))
        self.recent = (self.recent + [(time.monotonic(), picture)])[-4:]

    def stop(self):
        self.running = False
        self.join()


class Play:
    """The two games side by side, and the moves of the scenario."""

    def __init__(self, arguments, work):
        self.keep = arguments.keep
        self.work = work
        self.size = arguments.size
        seed = 20261229
        now = time.strftime("%Y-%m-%d %H:%M:%S")
        side = max(self.size) + 400
        self.display = Display(work, side)
        self.log = open(os.path.join(self.keep, "game.log"), "w")
        self.window = Window(self.display, arguments.game, os.path.join(work, "window"), self.size, seed, self.log)
        self.started = time.monotonic()
        self.headless = Headless(arguments.playtest, os.path.join(work, "headless"), self.size, seed, now)
        self.recorder = Recorder(self.window, self.keep)
        self.recorder.start()
        self.moments = 0
        self.keep_all = arguments.keep_all

    # Time: the headless game is kept at the window's age.
    def catch_up(self):
        self.headless.wait(time.monotonic() - self.started - self.headless.time)

    def settle(self, seconds):
        time.sleep(seconds)
        self.catch_up()

    def until(self, what, test, within=20):
        deadline = time.monotonic() + within
        while not test():
            if time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}")
            self.settle(0.2)

    # Touches, given to both games at the same logical point.
    def center(self, name):
        x, y, width, height = self.headless.find(name)["rect"]
        return (x + width / 2, y + height / 2)

    def tap(self, name, settle=1.0, check=True):
        point = self.center(name) if isinstance(name, str) else name
        # A window that runs behind would take the touch in another state than the headless game.
        if check:
            self.compare(f"before a tap on {name}", quiet=True)
        self.window.click(point)
        self.headless(f"tap {point[0]:.1f},{point[1]:.1f}")
        self.settle(settle)

    def drag(self, name, by, seconds=1.0, settle=1.0):
        start = self.center(name) if isinstance(name, str) else name
        end = (start[0] + by[0], start[1] + by[1])
        self.catch_up()
        self.window.press(start)
        steps = 20
        for step in range(1, steps + 1):
            time.sleep(seconds / steps)
            self.window.move((start[0] + by[0] * step / steps, start[1] + by[1] * step / steps))
        self.window.release()
        self.headless(f"drag {start[0]:.1f},{start[1]:.1f} {end[0]:.1f},{end[1]:.1f} {seconds}")
        self.headless.time += seconds
        self.settle(settle)

    def tap_window_only(self, name):
        """The last touch: it ends the game, which the headless one need not follow."""
        self.catch_up()
        self.window.click(self.center(name))

    def key(self, name, playtest_key, settle=1.0):
        self.catch_up()
        self.window.key(name)
        self.headless(f"key {playtest_key}")
        self.settle(settle)

    def resize(self, size, seconds=1.0, settle=1.5, tolerance=0.04):
        """Every frame that the window shows at its new size is a whole picture of the game at that size, or the
        last one before, fitted in."""
        self.catch_up()
        with self.recorder.lock:
            before = self.window.picture().astype(np.int16)
        self.recorder.keep_frames()
        self.window.resize(size)
        started = time.monotonic()
        self.headless(f"resize {size[0]}x{size[1]}")
        self.size = size
        references = [blocks(fitted(before, size))]
        shot = os.path.join(self.work, "resized.png")
        for _ in range(round(seconds * 60)):
            self.headless.wait(1 / 60)
            self.headless(f"shot {shot}")
            references.append(blocks(np.asarray(Image.open(shot).convert("RGB")).astype(np.int16)))
        time.sleep(max(0.0, started + seconds - time.monotonic()))
        kept = self.recorder.take_kept()
        for number, (picture, picture_blocks) in enumerate(kept):
            if picture.shape[:2] != (size[1], size[0]):
                continue
            best = min(block_difference(picture_blocks, reference) for reference in references)
            if best > tolerance:
                Image.fromarray(picture).save(os.path.join(self.keep, f"resized-window-{number}.png"))
                raise Failure(f"resized to {size[0]}x{size[1]}: the window showed a frame that is neither a whole "
                              f"picture at that size nor the last one fitted in ({best:.1%} off)")
        print(f"  {time.monotonic() - self.started:5.1f} s, resized to {size[0]}x{size[1]}: {len(kept)} frames of the "
              f"window, each whole", flush=True)
        self.settle(settle)

    def tap_through(self, popup, button, limit=12):
        for _ in range(limit):
            if self.headless.top_popup() != popup:
                return
            self.tap(f"{popup}/{button}", settle=1.2)
        raise Failure(f"{popup} did not close")

    # Pictures.
    def compare(self, moment, tolerance=0.03, patience=4.0, quiet=False):
        """The window's picture against the headless game's now: the share of blocks that differ. A window
        that runs behind, on a busy machine, is given `patience` seconds to catch up; the headless game
        stands still meanwhile."""
        self.moments += 1
        self.catch_up()
        name = f"{self.moments:02d}-" + re.sub(r"[^0-9A-Za-z]+", "-", moment).strip("-")
        headless_file = os.path.join(self.work, name + ".png")
        self.headless(f"shot {headless_file}")
        headless = np.asarray(Image.open(headless_file).convert("RGB")).astype(np.int16)
        deadline = time.monotonic() + patience
        while True:
            with self.recorder.lock:
                window = self.window.picture().astype(np.int16)
            if window.shape != headless.shape:
                raise Failure(f"{moment}: the window is {window.shape[1]}x{window.shape[0]}, "
                              f"the headless picture {headless.shape[1]}x{headless.shape[0]}")
            differing = difference(window, headless)
            if differing <= tolerance or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        if not quiet or differing > tolerance:
            print(f"  {time.monotonic() - self.started:5.1f} s, {moment}: {differing:.2%} of the picture differs",
                  flush=True)
        if differing > tolerance or self.keep_all:
            Image.fromarray(window.astype(np.uint8)).save(os.path.join(self.keep, name + "-window.png"))
            shutil.copy(headless_file, os.path.join(self.keep, name + "-headless.png"))
        if differing > tolerance:
            raise Failure(f"{moment}: {differing:.1%} of the window differs from the headless picture")
        return window

    def transition(self, moment, act, commands, seconds=1.5):
        """A scene change or a popup's opening, which `act` sets off in the window and `commands`, of a step
        each, in the headless game; see `watch`."""
        self.catch_up()

        def follow(shoot):
            act()
            started = time.monotonic()
            for command in commands:
                self.headless(command)
                self.headless.time += 1 / 60
                shoot()
            for _ in range(round(seconds * 60)):
                self.headless.wait(1 / 60)
                shoot()
            # The window has had as long as the headless game's steps, and a little more.
            time.sleep(max(0.0, started + seconds + 0.3 - time.monotonic()))

        self.watch(moment, follow)

    def watch(self, moment, follow, tolerance=0.04):
        """Every frame that the window shows while `follow` runs the headless game on, with a picture of each
        step, must be a whole picture of some step: the one before, one of what follows, or one of a fade
        between them. A headless picture is taken for whole where it is close to a neighbouring step's, or to
        the halfway blend of its two neighbours, as a step of a popup growing or fading is; a frame with parts
        missing, which the next one fills in after a cut, is neither."""
        self.moments += 1
        name = f"{self.moments:02d}-" + re.sub(r"[^0-9A-Za-z]+", "-", moment).strip("-")
        shots = []

        def shoot():
            shot = os.path.join(self.work, f"{name}-{len(shots):03d}.png")
            self.headless(f"shot {shot}")
            shots.append(np.asarray(Image.open(shot).convert("RGB")).astype(np.int16))
            os.remove(shot)

        shoot()
        self.recorder.keep_frames()
        follow(shoot)
        kept = self.recorder.take_kept()

        shot_blocks = [blocks(shot) for shot in shots]
        def is_whole(index):
            before, after = shot_blocks[max(index - 1, 0)], shot_blocks[min(index + 1, len(shots) - 1)]
            return (min(block_difference(shot_blocks[index], before), block_difference(shot_blocks[index], after))
                    <= 0.05 or block_difference(shot_blocks[index], (before + after) / 2) <= 0.03)

        steady = [index for index in range(len(shots)) if is_whole(index)]
        whole = np.stack([shot_blocks[index] for index in steady]) if steady else None
        worst = 0.0
        for number, (picture, picture_blocks) in enumerate(kept):
            if picture.shape != shots[0].shape:
                continue
            differences = (np.abs(whole - picture_blocks).max(axis=3) > BLOCK_DIFFERENCE).mean(axis=(1, 2)) \
                if steady else np.ones(1)
            best = float(differences.min())
            worst = max(worst, best)
            if best > tolerance:
                Image.fromarray(picture).save(os.path.join(self.keep, f"{name}-window-{number}.png"))
                if steady:
                    closest = shots[steady[int(np.argmin(differences))]]
                    Image.fromarray(closest.astype(np.uint8)).save(
                        os.path.join(self.keep, f"{name}-closest-headless-{number}.png"))
                raise Failure(f"{moment}: the window showed a frame that is no whole picture of the game "
                              f"({best:.1%} of it differs from the closest one)")
        print(f"  {time.monotonic() - self.started:5.1f} s, {moment}: {len(kept)} frames of the window, "
              f"each whole ({worst:.1%} off at most)", flush=True)

    def start_into(self, moment, test, after=1.0, within=20):
        """From the title, which the window has been showing since before the headless game began, up to what
        `test` sees and `after` seconds more, with every frame of the way looked at."""

        def follow(shoot):
            steps = 0
            while steps % 10 or not test():
                if steps > within * 60:
                    raise Failure(f"waited in vain for {moment}")
                self.headless.wait(1 / 60)
                shoot()
                steps += 1
            for _ in range(round(after * 60)):
                self.headless.wait(1 / 60)
                shoot()

        self.watch(moment, follow)
        self.catch_up()

    def tap_into(self, name, moment, seconds=1.5, settle=1.0):
        """A tap that changes the scene or opens a popup, with every frame of the change looked at."""
        self.compare(f"before a tap on {name}", quiet=True)
        point = self.center(name)
        self.transition(moment, lambda: self.window.click(point),
                        [f"down 0 {point[0]:.1f},{point[1]:.1f}", "up 0"], seconds)
        self.settle(settle)

    def expect_change(self, before, moment):
        """The window shows something else than `before`: the last touch landed."""
        with self.recorder.lock:
            now = self.window.picture().astype(np.int16)
        if now.shape == before.shape and (np.abs(now - before).max(axis=2) > BLOCK_DIFFERENCE).mean() < 0.01:
            raise Failure(f"{moment}: the window did not change")

    def check_recorder(self):
        if self.recorder.blank:
            raise Failure(f"the window was blank {self.recorder.blank[0] - self.started:.1f} s in "
                          f"({self.recorder.blank[1]:.0%} one colour); see blank.png")
        if not self.recorder.has_drawn:
            raise Failure("the window never showed a picture")

    def close(self):
        self.recorder.stop()
        self.window.kill()
        self.headless.process.kill()
        self.display.close()
        self.log.close()


def prologue_and_first_stage(play, fail_first=False, resize_to=None):
    """From the title through the prologue and stage 1, up to its success popup."""
    play.start_into("the title, the map and the prologue", lambda: play.headless.has("ProloguePop/Panel/Next"))
    play.compare("prologue")
    play.tap_through("ProloguePop", "Panel/Next")
    play.settle(1)
    play.compare("map")
    play.tap_into("Stages/1/Board", "into stage 1")
    play.compare("stage 1 talk")
    play.tap_through("QuizPop", "Panel/Bubble")
    play.settle(1)
    if resize_to:
        # Smaller, and back: a larger window shows what it has not drawn until the game draws it.
        first_size = play.size
        play.resize(resize_to)
        play.compare(f"stage 1 at {resize_to[0]}x{resize_to[1]}")
        play.resize(first_size)
        play.compare(f"stage 1 at {first_size[0]}x{first_size[1]} again")
        play.resize(resize_to)
        play.compare(f"stage 1 at {resize_to[0]}x{resize_to[1]} again")
    if fail_first:
        play.tap("Box", settle=4)
        play.compare("stage 1 failed")
        play.tap("WrongPop/Panel/BtnRetry", settle=3)
    play.compare("stage 1 ready")
    play.drag("Sofa", (-300, 100))
    play.compare("sofa moved")
    play.tap("Cat", settle=4)
    play.tap_through("ClearTalkPop", "Panel/Bubble")
    play.tap_through("RescuePop", "Panel/BtnDone")
    play.settle(1)
    play.compare("stage 1 cleared")


def journey(play, resize_to=None):
    prologue_and_first_stage(play, fail_first=True, resize_to=resize_to)

    play.tap("CorrectPop/Panel/BtnBonusGame", settle=1.5)
    play.tap("TryRPSGamePop/Panel/BtnUseCatfood", settle=1.5)
    play.compare("bonus game")
    # Five rounds, and a draw is played again. Then the gift is rolled: the pictures are compared only once its
    # animation has ended, as the two games may be a frame apart when it does.
    for _ in range(15):
        if play.headless.has("RPSGamePop/Panel/GiftWon") or play.headless.has("RPSGamePop/Panel/GiftLost"):
            break
        play.tap("RPSGamePop/Panel/Table/BtnRock", settle=3.5)
        play.compare("a round of the bonus game")
    play.until("the end of the bonus game", lambda: play.headless.top_popup() != "RPSGamePop"
               or play.headless.has("RPSGamePop/Panel/BtnFailDone"))
    play.settle(1.5)
    # A game that was lost ends on a page of its own. One that was won shows its prize, which is closed by hand
    # once its button shows; a random box opens by itself, and shows its button only when it is empty.
    if play.headless.has("RPSGamePop/Panel/BtnFailDone"):
        play.compare("the bonus game lost")
        play.tap("RPSGamePop/Panel/BtnFailDone", settle=1.5)
    for _ in range(5):
        prize = play.headless.top_popup()
        if prize == "CorrectPop":
            break
        play.until(f"the end of {prize}", lambda: play.headless.top_popup() != prize
                   or play.headless.has(f"{prize}/Panel/BtnDone"))
        play.settle(1.5)
        if play.headless.top_popup() == prize:
            play.compare("the prize of the bonus game")
            play.tap(f"{prize}/Panel/BtnDone", settle=1.5)

    play.tap_into("CorrectPop/Panel/BtnNextLv", "back to the map", seconds=2.5)
    play.until("the map", lambda: play.headless.scene() == "Main")
    play.settle(2)
    play.compare("map after stage 1")

    play.tap_into("BottomBar/Home", "into the home", seconds=2)
    play.until("the home", lambda: play.headless.scene() == "Home")
    play.settle(2)
    before = play.compare("home", tolerance=0.06)
    middle = (logical_size(play.size)[0] / 2, logical_size(play.size)[1] / 2)
    play.window.wheel(middle, 4)
    play.headless(f"pinch {middle[0]},{middle[1]} 80 {80 * 1.15 ** 4:.0f}")
    play.settle(1.5)
    play.expect_change(before, "the wheel over the home")
    with play.recorder.lock:
        before = play.window.picture().astype(np.int16)
    play.drag(middle, (300, -200))
    play.expect_change(before, "a drag over the home")

    # The wheel and the headless pinch zoom alike but not to the pixel, so the home's view differs now.
    play.tap("CatCount/Decor/CatBox", settle=1.5, check=False)
    play.compare("album")
    play.tap("Tiles/Grey", settle=1.5)
    play.compare("a cat's details")
    play.tap("CatInfoPop/Panel/Close", settle=1.2)
    play.tap("CatBoxPop/Panel/Cover/BtnClose", settle=1.2)
    play.tap("BottomBar/Exit", settle=1, check=False)
    play.until("the map", lambda: play.headless.scene() == "Main")
    play.settle(2)

    play.tap_into("TopBar/Setting", "the settings opening", seconds=1)
    play.compare("settings")
    for toggle in ("BGM", "Vibration"):
        play.tap(f"SettingPop/Panel/{toggle}/Track", settle=1)
    play.compare("settings toggled")
    play.tap("SettingPop/Panel/Done", settle=1.2)

    play.key("Escape", "back", settle=1.2)
    play.compare("quit popup")
    play.tap("QuitPop/Panel/Left", settle=1.2)
    play.key("Escape", "back", settle=1.2)
    # The window goes, and the screen behind it is no frame of the game's.
    play.recorder.stop()
    play.tap_window_only("QuitPop/Panel/Right")
    status = play.window.ended(within=10)
    if status != 0:
        raise Failure(f"the quit popup's button ended the game with status {status}")


def shapes(play):
    """The journey in a window of another shape, resized to a third and back while the first stage is open: the
    picture follows, and touches still land where things are drawn."""
    width, height = play.size
    journey(play, resize_to=(height * 9 // 21, height) if width * 4 >= height * 3 else (width, width * 4 // 3))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("playtest")
    parser.add_argument("--size", default="540x960", type=lambda text: tuple(int(side) for side in text.split("x")))
    parser.add_argument("--scenario", default="journey", choices=["journey", "shapes"])
    parser.add_argument("--keep", help="where to leave the pictures that show a fault")
    parser.add_argument("--keep-all", action="store_true", help="leave the pictures of every resting moment")
    arguments = parser.parse_args()
    work = tempfile.mkdtemp(prefix="oona-window-")
    arguments.keep = arguments.keep or work
    os.makedirs(arguments.keep, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    renderer = os.environ.get("SDL_RENDER_DRIVER", "SDL's choice")
    print(f"The window at {arguments.size[0]}x{arguments.size[1]}, drawn by {renderer}:", flush=True)
    play = None
    passed = False
    try:
        play = Play(arguments, work)
        {"journey": journey, "shapes": shapes}[arguments.scenario](play)
        play.check_recorder()
        print(f"  {play.recorder.frames} frames looked at, at most {play.recorder.longest_gap * 1000:.0f} ms apart")
        if play.recorder.longest_gap > 0.1:
            raise Failure("frames were looked at less often than every 100 ms")
        play.headless.close()
        passed = True
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
    finally:
        if play:
            play.close()
    log = os.path.join(arguments.keep, "game.log")
    if passed and "oona: error" in open(log).read():
        print("FAILED: the game logged an error", file=sys.stderr)
        passed = False
    if not passed:
        sys.stderr.write(open(log).read())
        print(f"The pictures are in {arguments.keep}", file=sys.stderr)
        return 1
    if arguments.keep == work:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
