"""Pictures that the game looks up by an item's code, and that are those of the interface and the cast."""

from pathlib import Path

from . import cats

UI = Path(__file__).resolve().parents[3] / "content/Sprites/UI"


def pictures():
    catfood, iq = ((UI / f"{name}.svg").read_text() for name in ("Catfood", "IQ"))
    yield "Sprites/Shop/Catfood", catfood
    yield "Sprites/Gift/Catfood", catfood
    yield "Sprites/Gift/IQ", iq
    yield "Sprites/Gift/SPCat", next(svg for path, svg in cats.pictures() if path == "Sprites/Cats/King/Face")
