#!/usr/bin/env bash
# check.sh PROGRAM: starts the real game under Xvfb and checks what no headless test can.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/xdg
cd "$work"
touch game.log

fail() {
  echo "FAILED: $*" >&2
  cat game.log >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  for _ in {1..300}; do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "$1"
}

# refuses WORDS COMMAND...: it fails with one line, which has those words.
refuses() {
  local output status=0
  output=$(timeout 30 "${@:2}" 2>&1) || status=$?
  [[ $status == [12] && $output == *"$1"* && $output != *$'\n'* ]] || fail "${*:2} ended with $status and said: $output"
}

# start PROGRAM OPTION...
start() {
  "$@" >game.log 2>&1 &
  game=$!
  eventually "no window came up" xdotool search --onlyvisible --name F1
}

has_ended() { ! kill -0 "$game"; }

stop() {
  kill -TERM "$game"
  eventually "SIGTERM did not end the game" has_ended
  wait "$game" || fail "the game ended with status $?"
  game=
  ! grep -q 'oona: error' game.log || fail "the game logged an error"
}

# Xvfb keeps its screen in a file that ends with the pixels: blue, green, red and a spare byte each.
side=640
shows() {
  local from_end=$((4 * (side * (side - $2) - $1)))
  [[ $(od -An -tx1 -N3 -j $(($(stat -c%s Xvfb_screen0) - from_end)) Xvfb_screen0 | awk '{print $3 $2 $1}') == "$3" ]]
}

"$program" --help | grep -q -- --data-dir || fail "--help"
[[ $("$program" --version) == "oona "[0-9]* ]] || fail "--version"
refuses --nonsense "$program" --nonsense
refuses 540x960 "$program" --size huge
refuses display "$program"
refuses display env DISPLAY=:9999 "$program"
refuses "cannot write" "$program" --data-dir /proc/oona
mkdir -p copy/bin copy/share
cp "$program" copy/bin/oona
refuses "content is missing" copy/bin/oona

Xvfb -displayfd 3 -screen 0 ${side}x${side}x24 -fbdir . -noreset 3>display 2>/dev/null &
eventually "Xvfb did not start" test -s display
DISPLAY=:$(<display)
export DISPLAY

# The game as it ships, on a machine without sound.
start env SDL_AUDIODRIVER=none "$program"
eventually "no save was made" test -s xdg/oona/save.db
refuses "already running" "$program"
eventually "start-up did not finish" test -s xdg/oona/analytics.jsonl
stop
[[ $(grep -c warning game.log) == 1 ]] || fail "the lack of sound was not told exactly once"

# Damage that leaves nothing to show a notice with.
content=$(dirname "$program")/../share/oona
cp -rs "$content" copy/share/
echo '{ damaged' >damaged
for file in config.yaml Scenes/TitleScene.yaml content.db Fonts/NanumSquareRoundR.ttf; do
  ln -sf "$work/damaged" "copy/share/oona/$file"
  refuses "$file" copy/bin/oona --data-dir data
  ln -sf "$content/$file" "copy/share/oona/$file"
done

# A square window has bars at its sides, which a click must be measured past.
ln -sf "$here/button_scene.yaml" copy/share/oona/Scenes/TitleScene.yaml
start copy/bin/oona --data-dir data --size ${side}x${side}
eventually "the button was not drawn" shows 420 120 ff0000
shows 320 320 0000ff || fail "the screen was not blue before the click"
xdotool mousemove 420 120 click 1
eventually "the click did not reach the button" shows 320 320 00ff00
stop

echo "The window works."
