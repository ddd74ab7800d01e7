#!/usr/bin/env bash
# Installs the Debian 12 packages Quillon needs, skipping what is there:
#   ./scripts/setup.sh run          building and running the editor and quillon-tool
#   ./scripts/setup.sh screenshot   the same, and a virtual X display for ./scripts/screenshot.sh
#   ./scripts/setup.sh package      the same as run, and the tools that make the Debian package
#   ./scripts/setup.sh test         everything: tests, benchmarks, sanitizers, fuzzing, format check
# The default is test. apt-get runs as root, or through sudo; a user with neither gets the
# one command to run and a non-zero exit.
set -euo pipefail

run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6printsupport6
              libgl-dev libcli11-dev nlohmann-json3-dev libpugixml-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  screenshot) packages=("${run_packages[@]}" xvfb xauth xdotool imagemagick) ;;
  package) packages=("${run_packages[@]}" dpkg-dev file) ;;
  test) packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                  clang libclang-rt-14-dev llvm-14 clang-format dpkg-dev file poppler-utils
                  fonts-wqy-microhei) ;;
  *) echo "usage: $0 [run|screenshot|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  sudo=(sudo)
else
  echo "Quillon needs these packages; run this as root, then start again:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${install[@]}" >/dev/null
