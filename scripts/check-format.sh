#!/usr/bin/env bash
# Fails when a tracked C++ source is not formatted as the project's .clang-format says.
# Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; then
  echo "Unformatted sources above: run clang-format -i on them." >&2
  exit 1
fi
