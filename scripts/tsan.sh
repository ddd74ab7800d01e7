#!/usr/bin/env bash
# Builds the transfer tests with ThreadSanitizer (no GUI) in build-tsan/ and runs them:
# the receive thread, the resend timer and the owner thread share the engine and the port
# (the connection dialog's own transfer logic, LinkController, among them).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -- -j2
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
# The bit-flip sweeps run on one thread and take minutes under ThreadSanitizer: left out here.
build-tsan/tests/transfer/test_transfer --gtest_filter='-TransferLine.OneFlipped*'
