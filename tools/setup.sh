#!/usr/bin/env bash
# Installs the Debian packages that are missing to build and run the game, and any named as arguments.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkgconf python3 fonts-nanum
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libsqlite3-dev libyaml-cpp-dev libbox2d-dev libglm-dev libkissfft-dev libutfcpp-dev
  libfmt-dev libspdlog-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libnotify-bin xdg-utils "$@"
)
# Other builds of Node.js bring their own npm and conflict with Debian's.
command -v npm >/dev/null || packages+=(npm ca-certificates)

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
