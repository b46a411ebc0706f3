"""The recipe of every sound effect. The friendly ones keep to C major, so that they sound well together."""

from cat_voice import meow, purr
from dsp import mix, room
from instruments import (
    BELL, FELT, MARIMBA, METAL, PURE, REED, bee, bubble, footsteps, rain, run, slide, strike, tap, whoosh,
)
from score import jingle

# Loudness in LUFS of an effect's loudest moment. The more often one is heard, the softer it is.
SOFT, CUE, FANFARE = -20, -17, -15

# The wheel plays its ticks in turn: an arch, so that the tenth leads back into the first.
WHEEL_NOTES = "C5 D5 E5 G5 A5 C6 A5 G5 E5 D5".split()

# Clip name: (loudness, recipe).
EFFECTS = {
    # Buttons and popups. The touch, the page turn and the closing make one falling chord.
    "2. touch": (SOFT, lambda: bubble("C5", "G5")),
    "3. touch failed": (SOFT, lambda: strike(FELT, "E5", 0.2, attack=0.006)),
    "4. open popup2": (SOFT, lambda: room(mix(
        (0, 0.8, bubble("G4", "C5")), (0.06, 1, bubble("E5", "C6", 0.14)), (0, 0.2, whoosh((700, 2400), 0.16)),
    ), 0.3, 0.1)),
    "5. popup cencel": (SOFT, lambda: mix(
        (0, 0.3, whoosh((1800, 600), 0.16)), (0.07, 1, strike(FELT, "C5", 0.26, attack=0.012)),
    )),
    "9. Error": (CUE, lambda: mix(
        (0, 1, slide(REED, ("E4",), 0.11)), (0.14, 1, slide(REED, ("C4",), 0.22, 6)),
    )),
    "33. decision1": (CUE, lambda: mix(  # A latch gives way.
        (0, 0.7, tap(1300, 0.06, METAL)), (0.055, 1, tap("G4", 0.16)), (0.055, 0.5, strike(BELL, "G6", 0.4)),
    )),
    "35. x": (CUE, lambda: mix((0, 1, tap("G4", 0.12)), (0.11, 1, slide(REED, ("E4", "C4"), 0.22, 14)))),

    # The map and the way home.
    "6. delete": (CUE, lambda: room(mix(  # A barrier goes up in a puff.
        (0, 1, bubble("G5", "C4", 0.14)), (0, 0.7, whoosh((2600, 900, 400), 0.35)),
        (0.12, 0.35, run(BELL, "G6 C7", 0.07, 0.35)),
    ))),
    "7. move": (SOFT, lambda: footsteps(("G4", "C5"), 0.15, 6)),
    "28. oona": (SOFT, lambda: footsteps(("E5", "D5"), 0.085, 4)),  # She stamps her feet at a barrier.
    "10. move": (CUE, lambda: room(mix(
        (0, 0.5, whoosh((500, 2600), 0.4)), (0, 1, run(MARIMBA, "C5 E5 G5 C6", 0.07, 0.4)),
    ))),
    "10. move2": (CUE, lambda: room(mix(
        (0, 0.5, whoosh((2600, 500), 0.4)), (0, 1, run(MARIMBA, "C6 G5 E5 C5", 0.07, 0.4)),
    ))),
    "13. disappear silhouette": (CUE, lambda: room(mix(
        (0, 0.6, whoosh((800, 5000), 0.6)), (0, 1, run(BELL, "G5 A5 C6 D6 E6 G6 A6 C7", 0.05, 0.45)),
    ), 0.8, 0.35)),

    # Cats: a plain meow, a kitten, a question, a contented purr and a lazy old tom.
    "14. meow1": (CUE, lambda: meow("mieaaaoou", (540, 730, 810, 790, 720, 610, 500), 0.72)),
    "14. meow2": (CUE, lambda: mix(
        (0, 0.7, meow("mieu", (900, 1130, 1000), 0.18, size=0.85)),
        (0.26, 1, meow("mieeaou", (920, 1200, 1230, 1100, 860), 0.4, size=0.85)),
    )),
    "14. meow3": (CUE, lambda: meow("rrrreaaeu", (400, 440, 480, 580, 720, 880, 930), 0.6)),
    "14. 338275": (CUE, lambda: mix((0, 0.7, meow("rrrem", (430, 520, 640, 600), 0.3)), (0.22, 1, purr()))),
    "14. cat": (CUE, lambda: meow("meaaaaooouu", (410, 560, 600, 560, 580, 520, 440, 360), 1.0, size=1.12)),

    # Stages.
    "16. clear": (FANFARE, lambda: room(run(BELL, "G5 C6 E6", 0.11, 0.9))),
    "17. failed (3)": (CUE, lambda: mix(
        (0, 1, slide(REED, ("Eb4", "D4"), 0.13)), (0.17, 1, slide(REED, ("C4", "B3", "G3"), 0.34, 5)),
    )),
    "18. auto move": (SOFT, lambda: mix(
        (0, 1, whoosh((600, 1500, 2200), 0.22)), (0, 0.3, slide(PURE, ("G4", "G5"), 0.16, 8)),
    )),
    "19. count": (SOFT, lambda: tap("C6", 0.11)),
    "25. hint": (CUE, lambda: room(run(BELL, "E6 A6", 0.1, 0.55))),
    "26. hint": (CUE, lambda: room(mix(  # The light bulb comes on.
        (0, 0.6, slide(PURE, ("C5", "E5", "C6"), 0.12)), (0.1, 1, strike(BELL, "G6", 0.8)),
        (0.18, 0.3, run(BELL, "C7 E7", 0.06, 0.4)),
    ))),
    "27. mission": (CUE, lambda: jingle("Mission", 1.0)),
    "30. bee": (CUE, lambda: mix(
        (0, 1, bee((215, 250, 225, 270, 235, 200), 1.7, seed=20)),
        (0.25, 0.5, bee((270, 290, 330, 285, 310, 260), 1.4, seed=30)),
    )),
    "31. rain2": (CUE, lambda: rain(3.2)),

    # Results and rewards.
    "8. buy item": (CUE, lambda: room(mix(  # Coins drop into the till.
        (0, 0.6, run(METAL, "A6 C7 G6", 0.04, 0.12)), (0.13, 1, run(BELL, "G6 C7", 0.07, 0.65)),
    ))),
    "20. success_result": (FANFARE, lambda: jingle("Success", 2.9)),
    "21. success_gain cat": (FANFARE, lambda: jingle("Rescue", 3.0)),
    "22. failed": (CUE, lambda: jingle("Failure", 2.4)),
    "24. item get": (CUE, lambda: jingle("Prize", 1.2)),
    "29. get": (CUE, lambda: room(mix((0, 1, bubble("G4", "G5")), (0.06, 0.9, run(BELL, "C6 G6", 0.07, 0.5))))),
    "32. success_gain IQ": (CUE, lambda: jingle("Brainwave", 1.9)),
    "34. dearcat": (CUE, lambda: mix(
        (0, 1, jingle("Affection", 1.8)), (0.3, 0.5, meow("rrieau", (620, 700, 950, 1000, 850), 0.4, size=0.9)),
    )),
    "36. gift": (CUE, lambda: jingle("Unwrap", 1.6)),
    "37. giftend": (CUE, lambda: jingle("Present", 1.8)),
    **{
        f"23-{number}. SpinWheelTick{number:02}": (SOFT, lambda note=note: tap(note, 0.09))
        for number, note in enumerate(WHEEL_NOTES, 1)
    },
}

# Effects that the game starts in one frame. Their sum must leave room for the music.
PLAYED_TOGETHER = (
    ("2. touch", "3. touch failed", "5. popup cencel"),
    ("2. touch", "10. move"),
    ("3. touch failed", "10. move2"),
    ("2. touch", "4. open popup2", "27. mission"),
    ("4. open popup2", "24. item get", "32. success_gain IQ"),
    ("4. open popup2", "24. item get", "37. giftend"),
    ("24. item get", "21. success_gain cat"),
)
