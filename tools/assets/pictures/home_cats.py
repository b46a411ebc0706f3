"""The cats at home: a template for each, and the content rows of its actions.

Both come from the actions of _idle_actions.py and the places of _home_plan.py, so they always agree.
"""

import json

from ._home_plan import CAT, places
from ._idle_actions import REPERTOIRES
from ._shapes import box, document, shade, soft, tint

COSTS = (0, 40, 80, 140, 220)  # in coins, by slot
CARDBOARD = "#E3B079"


def pictures():
    flaps = soft("M30 8L6 40H34z", shade(CARDBOARD), 8) + soft("M220 8L244 40H216z", shade(CARDBOARD), 8)
    yield "Sprites/Home/Carton", document(
        250, 120, flaps, box(26, 2, 198, 118, 10, CARDBOARD), box(26, 2, 198, 26, 8, shade(CARDBOARD, 0.1)),
        box(108, 2, 34, 52, 4, tint(CARDBOARD, 0.45)), box(44, 78, 52, 26, 5, tint(CARDBOARD, 0.8)))


def middle(feet):
    return [feet[0], feet[1] + CAT // 2]


def clip(cat, action):
    poses = {time: f"Sprites/Cats/{cat}/{pose}" for time, pose in action.poses.items()}
    return {"loop": True, "length": action.length, "ease": "in-out", "keys": {"Body.sprite": poses, **action.keys}}


def templates():
    homes = places()
    for cat, actions in REPERTOIRES.items():
        states = {f"Action{number if number > 1 else ''}": clip(cat, action) for number, action in enumerate(actions, 1)}
        yield f"Prefabs/Home/{cat}", json.dumps({
            "use": "Prefabs/Home/Parts/Cat", "name": cat, "at": middle(homes[cat][actions[0].place]), "size": CAT,
            "Animator": states, "change": {"Body": {"Image": {"sprite": f"Sprites/Cats/{cat}/Sit"}}},
        }, indent=1)


def rows():
    homes = places()
    for cat, actions in REPERTOIRES.items():
        slots = {}
        for number in range(1, len(COSTS) + 1):
            slots[f"Idle{number}"] = slots[f"Color{number}"] = number if number <= len(actions) else 0
        yield "CatIdleSlot", {"CatID": cat, **slots}
        for number, (action, cost) in enumerate(zip(actions, COSTS), 1):
            x, y = middle(homes[cat][action.place])
            yield "CatIdle", {"CatID": cat, "IdleID": number, "Color": number, "DearLv": number, "Cost": cost,
                              "PosX": x, "PosY": y, "Width": CAT, "Height": CAT}
            yield "CatIdleText_Kr", {"CatID": cat, "IdleID": number, "IdleName": action.name}
