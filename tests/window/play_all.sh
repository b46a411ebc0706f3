#!/usr/bin/env bash
# play_all.sh GAME PLAYTEST: plays the real window through the journey on every renderer SDL may choose, and in
# the widest and tallest shapes with a resize between them while the first stage is open.
set -uo pipefail
here=$(dirname "$(realpath "$0")")
game=$1
playtest=$2
passed=0
failed=0

# play NAME COMMAND...: once more after a failure. The window and the headless game draw their chances at
# moments that timing may shift, so a bonus game's prize can part them; a fault of the window fails both goes.
play() {
  echo "== $1"
  if timeout 600 "${@:2}"; then
    ((++passed))
  elif echo "== $1, once more" && timeout 600 "${@:2}"; then
    ((++passed))
  else
    ((++failed))
  fi
}

for renderer in opengl opengles2 software; do
  play "$renderer" env SDL_RENDER_DRIVER=$renderer "$here/play.py" "$game" "$playtest"
done
# Without shaders the OpenGL renderer takes another path, which a driver too old for them gets.
play "opengl without shaders" env SDL_RENDER_DRIVER=opengl SDL_RENDER_OPENGL_SHADERS=0 "$here/play.py" "$game" "$playtest"
play "SDL's own choice" env -u SDL_RENDER_DRIVER "$here/play.py" "$game" "$playtest"
play "3:4" env -u SDL_RENDER_DRIVER "$here/play.py" "$game" "$playtest" --scenario shapes --size 600x800
play "9:21" env -u SDL_RENDER_DRIVER "$here/play.py" "$game" "$playtest" --scenario shapes --size 450x1050

echo "window: $passed passed, $failed failed"
((failed == 0))
