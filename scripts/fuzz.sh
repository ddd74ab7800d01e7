#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while: ./scripts/fuzz.sh [SECONDS]
# Each target starts from its kept seeds in fuzz/seeds/ (read only) and grows a working
# corpus in build-fuzz/corpus/; crashes are left in build-fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/setup.sh test
build=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
seeds=$PWD/fuzz/seeds
cd "$build"
status=0
for target in db check order tplist transfer; do
  mkdir -p "corpus/$target"
  echo "== fuzz_$target for ${seconds}s"
  ./fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=720901 -rss_limit_mb=4096 -print_final_stats=1 \
    "corpus/$target" "$seeds/$target" || status=1
done
exit "$status"
