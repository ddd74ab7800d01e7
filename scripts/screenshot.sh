#!/usr/bin/env bash
# Builds the editor, starts it on a database under a virtual X display and saves a
# picture of its main window:
#   ./scripts/screenshot.sh [FILE.cdb] [OUT.png]
# Defaults: examples/demo.cdb and build/screenshot.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
db="${1:-$root/examples/demo.cdb}"
out="${2:-$root/build/screenshot.png}"
"$root/scripts/setup.sh" screenshot
(cd "$root" && cmake --preset run >/dev/null && cmake --build --preset run)
mkdir -p "$(dirname "$out")"
# The editor grabs its own window once it is shown (--screenshot) and exits, so no
# screen-capture tool is needed; a private settings folder keeps the user's recent files.
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1280x800x24" \
  "$root/build/app/quillon" --screenshot "$out" "$db"
echo "$out"
