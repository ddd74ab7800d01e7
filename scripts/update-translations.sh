#!/usr/bin/env bash
# Brings the language files (translations/quillon_*.ts) up to date with the sources: new
# texts arrive unfinished, texts no longer in the sources are dropped. Run it after adding
# or changing a text the user reads, then translate the new entries (Qt Linguist, or any
# editor). Locations are left out, so moving code does not touch the files.
#   ./scripts/update-translations.sh            every language file
#   ./scripts/update-translations.sh de fr      only these
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
# The folders of the editor's texts; quillon-tool (cli/) stays English.
sources=(db tableops dialogs editor transfer app)
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(ar de es fr it pl ru tr)
files=()
for l in "${languages[@]}"; do files+=("translations/quillon_$l.ts"); done

"$lupdate" -silent -locations none -no-obsolete \
  -tr-function-alias QT_TRANSLATE_NOOP+=QUILLON_TR,QT_TRANSLATE_NOOP+=QUILLON_TR8 \
  "${sources[@]}" -ts "${files[@]}"
