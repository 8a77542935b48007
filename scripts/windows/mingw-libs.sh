#!/usr/bin/env bash
# Builds FreeType, SDL2, SDL2_mixer and SDL2_ttf as static Win64 libraries
# from Debian's own source packages, the same versions the host build uses,
# and installs them into a prefix kept in a cache keyed by those versions
# (scripts/static-libs.sh does the work).
#
#   mingw-libs.sh TOOLCHAIN_FILE   prints the prefix (built when missing)
#
# The sources come through apt with a private configuration
# (scripts/debian-sources.sh); the system's apt setup is only read, never
# changed.
set -euo pipefail

toolchain=$(realpath "$1")
label="windows libs"
recipe=4
compiler="gcc$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)"
cache=${ZK_WINDOWS_LIBS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zlatoklas/windows-libs}
configure() { cmake -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@"; }
# The software renderer draws the window; Direct3D is not wanted.
sdl_options=(-DSDL_RENDER_D3D=OFF)
source "$(dirname "$0")/../static-libs.sh"
