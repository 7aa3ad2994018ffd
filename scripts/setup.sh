#!/bin/sh
# Installs every Debian package that building, playing and testing need. Idempotent.
# Names without versions, so the same list serves Debian 12 and Debian 13.
set -eu
PACKAGES="build-essential cmake ninja-build pkg-config git gzip clang-format
  libglut-dev libglew-dev libgl-dev libglu1-mesa-dev libopenal-dev libopenal-data libx11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  console-data
  xvfb xfonts-base x11-xkb-utils xkb-data xdotool x11-utils x11-apps imagemagick xauth libgl1-mesa-dri
  clang libclang-rt-dev"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
