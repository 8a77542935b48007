#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine and packs it as
# build-windows/zlatoklas-windows.zip: tarvo.exe and setup.exe (static, they
# need nothing but Windows), data/ with the sounds, setup.dat, the fonts and
# the licence notices. Installs what is missing first (with sudo when not
# root). The artwork and sounds come from the host build's generators in
# build/, the libraries from Debian's own sources (see scripts/windows/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-windows"
say() { echo "[windows] $*"; }
started=$(date +%s)

# ---- what the build needs ------------------------------------------------------
bash scripts/deps.sh
bash scripts/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
  dpkg-dev zip fonts-liberation libfreetype-dev wine wine64

# ---- the host's generators: artwork pack and sounds ----------------------------
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target art_packs artgen sounds >/dev/null
host="$root/build"

# ---- the libraries, from Debian's sources, cached by version --------------------
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
libs=$(bash scripts/windows/mingw-libs.sh "$toolchain")

# ---- the programs ---------------------------------------------------------------
mkdir -p "$out"
say "building tarvo.exe and setup.exe"
cmake -S "$root" -B "$out/cross" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZK_WINDOWS_LIBS="$libs" -DZK_HOST_BUILD="$host" >"$out/cross.log" 2>&1 ||
  { cat "$out/cross.log"; exit 1; }
cmake --build "$out/cross" -j"$(nproc)" --target tarvo setup >>"$out/cross.log" 2>&1 ||
  { tail -n 60 "$out/cross.log"; exit 1; }

# ---- the zip ----------------------------------------------------------------------
stage="$out/zlatoklas"
rm -rf "$stage" "$out/zlatoklas-windows.zip"
mkdir -p "$stage/data" "$stage/fonts"
x86_64-w64-mingw32-strip -o "$stage/tarvo.exe" "$out/cross/tarvo.exe"
x86_64-w64-mingw32-strip -o "$stage/setup.exe" "$out/cross/setup.exe"
cp "$host"/data/{dobre.wav,spatne.wav,potlesk.wav,uvod.mp3,hudba.mp3} "$stage/data/"
cp "$out/cross/generated/setup.dat" "$stage/setup.dat"
for style in Regular Bold Italic BoldItalic; do
  cp "/usr/share/fonts/truetype/liberation/LiberationSans-$style.ttf" "$stage/fonts/"
done
cp /usr/share/doc/fonts-liberation/copyright "$stage/fonts/LICENCE.txt"
bash scripts/windows/notices.sh "$libs" >"$stage/NOTICES.txt"
(cd "$stage" && zip -q -X -r "$out/zlatoklas-windows.zip" .)
say "made build-windows/zlatoklas-windows.zip ($(stat -c %s "$out/zlatoklas-windows.zip") bytes) in $(($(date +%s) - started)) s"
