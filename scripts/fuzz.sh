#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while: ./scripts/fuzz.sh [SECONDS]
# Seeds are the sample databases; crashes are left in build-fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/setup.sh test
build=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus="$build/corpus"
mkdir -p "$corpus"
for kind in demo counts-out-of-range references-out-of-range scattered-satellites; do
  [ -f "$corpus/$kind" ] || { printf '\0' > "$corpus/$kind"; "$build/tests/support/quillon-make-sample" "$kind" "$corpus/$kind.cdb"; cat "$corpus/$kind.cdb" >> "$corpus/$kind"; rm "$corpus/$kind.cdb"; }
done
cd "$build"
./fuzz/fuzz_db -max_total_time="$seconds" -max_len=720901 -rss_limit_mb=4096 -print_final_stats=1 corpus
