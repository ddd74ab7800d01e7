#!/usr/bin/env bash
# Sets up, builds and starts the Quillon editor, optionally on a .cdb file:
#   ./scripts/run.sh [FILE.cdb]
# Without a file the editor starts with a new, empty database.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target quillon
exec "$root/build/app/quillon" "$@"
