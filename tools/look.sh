#!/usr/bin/env bash
# Plays a game's walkthrough and puts its opening, clear and fails side by side in one picture.
# Usage: tools/look.sh GAME OUT.png [WxH]     Needs ImageMagick.
set -euo pipefail

root=$(dirname "$0")/..
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Shows the first refused command, if there is one, with its line.
"$root/build/release/bin/oona-playtest" --data-dir "$scratch" --shots "$scratch" --size "${3:-405x720}" \
  <"$root/tests/walkthroughs/games/$1.play" | awk '/"ok":false/ && !seen++ { print NR ": " $0 }' || true
montage "$scratch"/*.png -tile x1 -geometry +4+4 "$2"
