#!/usr/bin/env bash
# Builds FreeType, SDL2, SDL2_mixer and SDL2_ttf as static WebAssembly
# libraries with Emscripten, from Debian's own source packages (the versions
# the host build uses), into a prefix kept in a cache keyed by those versions
# and by the compiler's (scripts/static-libs.sh does the work). Emscripten's
# own SDL ports would be downloaded from the internet at link time; these are
# not.
#
#   web-libs.sh   prints the prefix (built when missing)
set -euo pipefail

label="web libs"
recipe=1
compiler="emcc$(emcc -dumpversion)"
cache=${ZK_WEB_LIBS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zlatoklas/web-libs}
# The sysroot carries a configuration of Emscripten's downloading SDL port:
# every package is looked for in our prefix only.
configure() { emcmake cmake -G Ninja -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"; }
# The page has one thread: SDL2 without threads.
sdl_options=(-DSDL_PTHREADS=OFF)
source "$(dirname "$0")/../static-libs.sh"
