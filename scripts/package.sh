#!/usr/bin/env bash
# Builds the Debian package from a release build: ./scripts/package.sh
# Prints the path of build-package/quillon_<version>_amd64.deb; install it with
#   sudo apt install ./build-package/quillon_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh package
cmake --preset package >/dev/null
cmake --build --preset package
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/quillon_*.deb
