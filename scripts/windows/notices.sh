#!/usr/bin/env bash
# Prints the notices file of the Windows zip: what is linked into the
# programs and under which licences, from the Debian source packages the
# libraries were built from (their copyright files, as Debian ships them).
set -euo pipefail
libs=$1
mingw=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
gcc=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
crlf() { sed 's/$/\r/'; }
{
  cat <<TEXT
Zlatoklas III for Windows
=========================

tarvo.exe and setup.exe contain, linked in statically:

- SDL2, SDL2_mixer (with dr_mp3) and SDL2_ttf: zlib licence
- FreeType: FreeType licence (FTL); portions of this software are
  copyright (c) The FreeType Project (www.freetype.org). All rights reserved.
- the GCC runtime libraries (libgcc, libstdc++): GPL 3 with the GCC Runtime
  Library Exception, which permits this use (GCC $gcc)
- the MinGW-w64 runtime and winpthreads: MIT/ZPL licences and public domain
  ($mingw)

The fonts in fonts/ are Liberation Sans, under the SIL Open Font Licence;
see fonts/LICENCE.txt.

The full licence texts follow, as the Debian source packages state them.
TEXT
  for f in "$libs"/licences/*; do
    printf '\n\n==== %s ====\n\n' "$(basename "$f")"
    cat "$f"
  done
  for f in /usr/share/doc/gcc-mingw-w64-base/copyright /usr/share/doc/mingw-w64-common/copyright; do
    [ -f "$f" ] || continue
    printf '\n\n==== %s ====\n\n' "$(basename "$(dirname "$f")").copyright"
    cat "$f"
  done
} | crlf
