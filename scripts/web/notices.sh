#!/usr/bin/env bash
# Prints the notices file of the browser build: what is compiled into the
# pages' WebAssembly and data, and under which licences, from the Debian
# source packages the libraries were built from.
set -euo pipefail
libs=$1
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
cat <<TEXT
Zlatoklas III in the browser
============================

tarvo.wasm and setup.wasm contain, compiled in:

- SDL2, SDL2_mixer (with dr_mp3) and SDL2_ttf: zlib licence
- FreeType: FreeType licence (FTL); portions of this software are
  copyright (c) The FreeType Project (www.freetype.org). All rights reserved.
- Emscripten's runtime, musl libc, libc++ and libc++abi: MIT and
  University of Illinois/NCSA licences (emscripten $emscripten)

tarvo.data and setup.data carry the fonts Liberation Sans, under the SIL
Open Font Licence (below).

The full licence texts follow, as the Debian source packages state them.
TEXT
for f in "$libs"/licences/*; do
  printf '\n\n==== %s ====\n\n' "$(basename "$f")"
  cat "$f"
done
printf '\n\n==== Liberation Sans ====\n\n'
cat /usr/share/doc/fonts-liberation/copyright
