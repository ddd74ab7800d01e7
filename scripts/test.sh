#!/usr/bin/env bash
# Sets up, builds and runs every test: the transfer tests under ThreadSanitizer, then the
# whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, with warnings as errors
# (its summary closes the output). Fails early on sources not formatted as .clang-format says.
# The fuzz seeds replay as ordinary tests of that suite; random fuzzing is left to
# ./scripts/fuzz.sh, so a chance find never fails an unrelated change.
# Also builds the Debian package and checks what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh test

# Sources formatted as .clang-format says: checked first, it takes a second.
./scripts/check-format.sh

# The transfer tests under ThreadSanitizer: the receive thread shares the port and the
# engine with the owner thread.
./scripts/tsan.sh

# The Debian package: built from a release build, unpacked and checked.
./scripts/test-package.sh

cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --preset asan -j2
