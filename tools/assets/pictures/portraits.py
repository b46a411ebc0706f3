"""The speakers of the talk popups: every mood of Oona and of the imp. TalkChar gives their sizes."""

from . import cats, imp, people

SPEAKERS = {"Oona": people, "Imp": imp}


def pictures():
    yield "Sprites/Talk/IconCat", dict(cats.pictures())["Sprites/Cats/Cheese/Face"]
    for who, module in SPEAKERS.items():
        for path, svg in module.pictures():
            folder, _, mood = path.rpartition("/")
            if folder == f"Sprites/Cast/{who}":
                yield f"Sprites/Talk/{who}{mood}", svg
