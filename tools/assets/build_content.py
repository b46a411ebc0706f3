"""Builds the folder that the game reads: content/ plus the props, drawn pictures, fonts and databases.

Usage: build_content.py OUTPUT_FOLDER

Each step runs again only when its inputs have changed, and takes away what it no longer makes.
"""

import hashlib
import importlib
import json
import os
import sqlite3
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

import svg_outlines

TOOLS = Path(__file__).resolve().parent
CONTENT = TOOLS.parent.parent / "content"
FONTS = [Path("/usr/share/fonts/truetype/nanum") / f"NanumSquareRound{weight}.ttf" for weight in "RB"]

PROP_PACKAGE = "@iconify-json/fluent-emoji-flat@1.2.6"
PROP_PACKAGE_SHA256 = "7d064769dee690815f823bc5bcc511d957198caf9f5edd8dd9c1aa48a6aeb175"
PROP_SCALE = 8  # from the package's 32 units to a prop's native size


def files_in(folder, pattern="*"):
    return sorted(path for path in folder.rglob(pattern) if path.is_file())


def copied(paths, root, prefix=""):
    for path in paths:
        yield prefix + str(path.relative_to(root)), path.read_bytes()


def for_reader(files):
    """Pictures written as the game's SVG reader draws them fastest; see svg_outlines."""
    for name, data in files:
        yield name, svg_outlines.for_reader(data.decode()).encode() if name.endswith(".svg") else data


def prop_package():
    """The package's archive, downloaded once into the user's cache."""
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "oona"
    archive = cache / f"props-{PROP_PACKAGE_SHA256[:12]}.tgz"
    if not archive.exists():
        cache.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            subprocess.run(["npm", "pack", "--silent", PROP_PACKAGE], cwd=scratch, check=True, stdout=subprocess.DEVNULL)
            (download,) = Path(scratch).glob("*.tgz")
            if hashlib.sha256(download.read_bytes()).hexdigest() != PROP_PACKAGE_SHA256:
                sys.exit(f"{PROP_PACKAGE} is not the package that was expected")
            download.rename(archive)
    return archive


def props():
    with tarfile.open(prop_package()) as package:
        collection = json.load(package.extractfile("package/icons.json"))
    for name, icon in collection["icons"].items():
        width, height = (icon.get(side, collection[side]) for side in ("width", "height"))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * PROP_SCALE}" height="{height * PROP_SCALE}"'
               f' viewBox="0 0 {width} {height}">{icon["body"]}</svg>')
        yield f"Sprites/Props/{name}.svg", svg.encode()


def picture_modules():
    return [importlib.import_module(f"pictures.{file.stem}") for file in sorted((TOOLS / "pictures").glob("[!_]*.py"))]


def drawn_pictures():
    """Whatever the modules in pictures/ put together: pictures, and templates that must agree with them."""
    for module in picture_modules():
        for path, svg in module.pictures():
            yield f"{path}.svg", svg.encode()
        for path, yaml in getattr(module, "templates", list)():
            yield f"{path}.yaml", yaml.encode()


def add_drawn_rows(database):
    """The rows of the content database that must agree with what the modules in pictures/ put together."""
    for module in picture_modules():
        for table, row in getattr(module, "rows", list)():
            database.execute(f"INSERT INTO {table} ({', '.join(row)}) VALUES (:{', :'.join(row)})", row)
    database.commit()


def databases():
    """Each folder in content/db is one database: its schema.sql, then its other scripts by name."""
    for schema in sorted(CONTENT.glob("db/*/schema.sql")):
        database = sqlite3.connect(":memory:")
        for script in [schema] + [path for path in files_in(schema.parent, "*.sql") if path != schema]:
            try:
                database.executescript(script.read_text(encoding="utf-8"))
            except sqlite3.Error as error:
                sys.exit(f"{script}: {error}")
        if schema.parent.name == "content":
            add_drawn_rows(database)
        yield f"{schema.parent.name}.db", database.serialize()


def run_step(output, name, inputs, make):
    record = output.parent.parent / "content-steps" / f"{name}.json"
    fingerprint = [f"{path} {path.stat().st_mtime_ns}" for path in [Path(__file__), *inputs]]
    last = json.loads(record.read_text()) if record.exists() else {"fingerprint": None, "files": []}
    if last["fingerprint"] == fingerprint and all((output / file).exists() for file in last["files"]):
        return

    files = dict(make())
    for stale in set(last["files"]) - set(files):
        (output / stale).unlink(missing_ok=True)
    for file, data in files.items():
        target = output / file
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    record.parent.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps({"fingerprint": fingerprint, "files": list(files)}))


def main(output):
    scripts = files_in(CONTENT, "*.sql")
    plain = [path for path in files_in(CONTENT) if path.suffix != ".sql"]
    modules = files_in(TOOLS / "pictures", "*.py")
    reader = [TOOLS / "svg_outlines.py"]
    run_step(output, "files", plain + reader, lambda: for_reader(copied(plain, CONTENT)))
    run_step(output, "fonts", FONTS, lambda: copied(FONTS, FONTS[0].parent, "Fonts/"))
    run_step(output, "props", reader, lambda: for_reader(props()))
    run_step(output, "pictures", modules + files_in(CONTENT, "*.svg") + reader, lambda: for_reader(drawn_pictures()))
    run_step(output, "databases", scripts + modules, databases)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
