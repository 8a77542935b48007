#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs the whole test
# suite: once as built for players, then the Windows build's zip and installer
# under Wine, then once more under the address, leak and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs="$(nproc)"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"
bash scripts/build-windows.sh
bash tests/windows/smoke.sh build-windows/zlatoklas-windows.zip build
bash tests/windows/installer.sh build-windows/zlatoklas-instalace.exe build
# The browser build, played by headless Chromium.
bash scripts/build-web.sh
bash tests/web/run.sh build-web
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs" -LE "e2e|fuzz"
