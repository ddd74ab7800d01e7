#!/usr/bin/env bash
# Sets up, builds and starts Quillon, optionally on a .cdb file: ./scripts/run.sh [FILE.cdb]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target quillon-tool
exec "$root/build/cli/quillon-tool" info "${1:-$root/examples/demo.cdb}"
