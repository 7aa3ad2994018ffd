#!/bin/sh
# build.sh [TARGET...]: configures build/ and builds the targets named, or everything
# (every executable lands in build/bin/).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ $# -eq 0 ] || set -- --target "$@"
cmake --build build -j"$(nproc)" "$@"
