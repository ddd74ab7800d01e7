#!/usr/bin/env bash
# Cross-compiles the GUI-free libraries, quillon-tool and their tests for 64-bit Windows with
# mingw-w64, warnings as errors, in build-windows/: the Win32 serial port, the code page
# conversion through the Win32 calls and the durable save on Windows must keep compiling.
# With wine installed (Debian's wine64), the editor-core tests and the tool also run under it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends g++-mingw-w64-x86-64-posix >/dev/null
  else
    echo "Run as root first: apt-get install g++-mingw-w64-x86-64-posix" >&2
    exit 1
  fi
fi

build=build-windows
# CLI11 and nlohmann-json are header-only: the cross build takes Debian's headers alone, not
# the whole of /usr/include that their package files would add.
deps="$PWD/$build/deps"
mkdir -p "$deps/include" "$deps/CLI11" "$deps/nlohmann_json"
ln -sfn /usr/include/CLI "$deps/include/CLI"
ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
printf 'add_library(CLI11::CLI11 INTERFACE IMPORTED)\nset_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "%s")\n' \
  "$deps/include" > "$deps/CLI11/CLI11Config.cmake"
printf 'add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\nset_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "%s")\n' \
  "$deps/include" > "$deps/nlohmann_json/nlohmann_jsonConfig.cmake"
# GCC 12's -O3 flow warnings report std::optional, std::string and std::equal internals that
# are fine (maybe-uninitialized, restrict, stringop-overread); every other warning is an error.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQUILLON_GUI=OFF -DQUILLON_BENCH=OFF -DQUILLON_WERROR=ON -DQUILLON_TRANSPONDER_IMPORT=OFF \
  -DCMAKE_CXX_FLAGS="-Wno-maybe-uninitialized -Wno-restrict -Wno-stringop-overread" -DCLI11_DIR="$deps/CLI11" -Dnlohmann_json_DIR="$deps/nlohmann_json" \
  -DQUILLON_GTEST_SOURCE=/usr/src/googletest -DCMAKE_EXE_LINKER_FLAGS="-static" >/dev/null
# The database tests use POSIX calls (setenv, temporary folders) and stay Linux-only.
targets=(quillon-tool test_editor test_dialogs)
cmake --build "$build" --target "${targets[@]}"
echo "Built for Windows: ${targets[*]}"

# Debian's wine64 package keeps its loader out of PATH.
wine=$(command -v wine64 || command -v wine || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; } || true)
if [ -n "$wine" ]; then
  export WINEDEBUG=-all
  "$wine" "$build/tests/editor/test_editor.exe"
  "$wine" "$build/tests/dialogs/test_dialogs.exe"
  "$wine" "$build/cli/quillon-tool.exe" new "$build/new.cdb"
  "$wine" "$build/cli/quillon-tool.exe" info "$build/new.cdb"
else
  echo "wine is not installed: the Windows programs were compiled, not run."
fi
