#!/bin/sh
# Formats every C and C++ source of the project with .clang-format;
# with --check it changes nothing and fails if any source would change.
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") set -- -i ;;
  --check) set -- --dry-run --Werror ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
# Tracked and new files alike; ignored ones (the build trees) are not ours.
sources=$(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h' |
  while IFS= read -r f; do if [ -f "$f" ]; then printf '%s\n' "$f"; fi; done)
if [ -z "$sources" ]; then
  echo "format.sh: no sources found" >&2
  exit 1
fi
printf '%s\n' "$sources" | xargs -d '\n' clang-format --style=file "$@"
