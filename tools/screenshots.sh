#!/usr/bin/env bash
# Makes the README's pictures in docs/images from the built game. Needs ImageMagick and sqlite3.
set -euo pipefail

root=$(realpath "$(dirname "$0")/..")
images=$root/docs/images
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$images"
cd "$scratch"

# play SAVE SIZE: runs the commands on standard input, and fails if one is refused.
play() {
  "$root/build/release/bin/oona-playtest" --data-dir "$1" --size "$2" >"$1.log"
  ! grep '"ok":false' "$1.log"
}

play tour 360x640 <<'END'
wait 0.3
shot 1.png
until active ProloguePop
wait 1
tap Next
wait 1.5
tap Next
wait 1.5
tap Next
wait 1.5
tap Next
wait 2
shot 2.png
tap 1
until active QuizPop
talk
shot 3.png
drag Sofa Sofa-300,0
wait 1
tap Cat
clears
shot 4.png
END

sqlite3 tour/save.db 'UPDATE NewCats SET Home = 1'
play tour 360x640 <<'END'
until scene Main
wait 2
tap Home
until scene Home
wait 2
shot 5.png
tap CatBox
wait 1.5
shot 6.png
END
montage [1-6].png -tile x1 -geometry +4+0 -quality 88 "$images/screens.jpg"

for game in {1..79}; do
  printf 'game %d\ntalk\nshot game%02d.png\n' "$game" "$game" | play "game$game" 144x256
done
montage game??.png -tile 14x -geometry +2+2 -quality 88 "$images/stages.jpg"
