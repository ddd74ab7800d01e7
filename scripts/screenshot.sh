#!/usr/bin/env bash
# Builds the editor, starts it on a database under a virtual X display and saves a
# picture of its main window:
#   ./scripts/screenshot.sh [FILE.cdb] [OUT.png]
# Defaults: examples/demo.cdb and build/screenshot.png.
#
# With --guide it makes the user guide's pictures instead (docs/guide/*.png by default), on
# examples/demo.cdb in English, so they can be made again when the window changes:
#   ./scripts/screenshot.sh --guide [OUTDIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
guide=0
if [[ "${1:-}" == "--guide" ]]; then
  guide=1
  shift
fi
"$root/scripts/setup.sh" screenshot
(cd "$root" && cmake --preset run >/dev/null && cmake --build --preset run)
# A private settings folder keeps the user's recent files and window places out.
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

if [[ $guide == 0 ]]; then
  db="${1:-$root/examples/demo.cdb}"
  out="${2:-$root/build/screenshot.png}"
  mkdir -p "$(dirname "$out")"
  # The editor grabs its own window once it is shown (--screenshot) and exits, so no
  # screen-capture tool is needed.
  XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1280x800x24" \
    "$root/build/app/quillon" --screenshot "$out" "$db"
  echo "$out"
  exit 0
fi

# The guide's pictures need keys pressed in the running editor: xdotool presses them and
# ImageMagick's import takes the screen. The screen is small so the pictures stay small.
outdir="${1:-$root/docs/guide}"
mkdir -p "$outdir"
cat >"$config/run.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
quillon="$1" db="$2" outdir="$3"
LANGUAGE=en LC_ALL=C.UTF-8 "$quillon" "$db" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Quillon' 2>/dev/null | head -1 || true)"
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "screenshot.sh: the editor's window did not show" >&2; exit 1; }
sleep 1.5
xdotool windowfocus --sync "$window"
# The main window as it opens.
import -window root "$outdir/main-window.png"
# The filter bar over the channel list (Ctrl+I) with a part of a name typed, and the rows
# it shows.
xdotool key --clearmodifiers ctrl+i
sleep 0.3
xdotool type --delay 60 "ne"
sleep 0.8
import -window root -crop 556x200+212+74 +repage "$outdir/filter-bar.png"
INNER
chmod +x "$config/run.sh"
XDG_CONFIG_HOME="$config" xvfb-run -a -s "-screen 0 1024x640x24" \
  "$config/run.sh" "$root/build/app/quillon" "$root/examples/demo.cdb" "$outdir"
# The whole window narrower, to fit the guide's window without scrolling; fewer colours
# where the picture allows it: a third of the size, the same to the eye.
convert "$outdir/main-window.png" -resize 720x "$outdir/main-window.png"
for png in "$outdir/main-window.png" "$outdir/filter-bar.png"; do
  convert "$png" -strip -colors 256 PNG8:"$png"
  echo "$png"
done
