#!/usr/bin/env bash
# Sets up, builds and starts the Quillon editor, optionally on a .cdb file:
#   ./scripts/run.sh [FILE.cdb]
# Without a file the editor starts with a new, empty database. Only what the editor and
# quillon-tool need is installed and built (the run preset).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" run
cd "$root"
cmake --preset run >/dev/null
cmake --build --preset run
exec "$root/build/app/quillon" "$@"
