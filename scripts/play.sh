#!/bin/sh
# Sets up, builds and starts the game.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh game_app  # the game alone, so the first picture comes sooner
exec build/bin/game "$@"
