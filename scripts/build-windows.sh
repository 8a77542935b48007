#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine and packs it as
# build-windows/zlatoklas-windows.zip: tarvo.exe and setup.exe (static, they
# need nothing but Windows), data/ with the sounds, setup.dat, the fonts, a
# Czech readme and the licence notices; and the same (without setup.dat: an
# installed copy keeps each player's settings in %APPDATA%) as the installer
# build-windows/zlatoklas-instalace.exe. Installs what is missing first (with sudo when not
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
  dpkg-dev zip fonts-liberation libfreetype-dev wine wine64 nsis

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
# Notepad's line ends; the byte-order mark tells it the text is UTF-8.
sed 's/$/\r/' packaging/windows/CTI-ME.txt >"$stage/CTI-ME.txt"
(cd "$stage" && zip -q -X -r "$out/zlatoklas-windows.zip" .)
say "made build-windows/zlatoklas-windows.zip ($(stat -c %s "$out/zlatoklas-windows.zip") bytes)"

# ---- the installer ------------------------------------------------------------------
# Every file it installs, listed once for installing and once for removing.
files="$out/installer-files.nsh"
{
  echo "!macro InstallFiles"
  (cd "$stage" && find . -type d | sort) | while read -r dir; do
    echo "  SetOutPath \"\$INSTDIR$(echo "${dir#.}" | tr / '\\')\""
    (cd "$stage/$dir" && find . -maxdepth 1 -type f ! -name setup.dat | sort) | while read -r file; do
      echo "  File \"$stage${dir#.}/${file#./}\""
    done
  done
  echo "  SetOutPath \"\$INSTDIR\""
  echo "!macroend"
  echo "!macro RemoveFiles"
  (cd "$stage" && find . -type f ! -path ./setup.dat | sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\$(echo "${file#./}" | tr / '\\')\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    echo "  RMDir \"\$INSTDIR\\$(echo "${dir#./}" | tr / '\\')\""
  done
  echo "!macroend"
} >"$files"
# The picture beside its first and last pages, in the 24-bit BMP it takes.
"$host/tools/artgen" --installer-side "$out/installer-side.png"
convert "$out/installer-side.png" -type TrueColor BMP3:"$out/installer-side.bmp"
rm -f "$out/zlatoklas-instalace.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$(sed -n 's/.*ZK_VERSION "\([0-9.]*\)".*/\1/p' cmake/Windows.cmake)" \
  -DYEAR="$(sed -n 's/.*ZK_YEAR "\([0-9]*\)".*/\1/p' cmake/Windows.cmake)" -DSTAGE="$stage" -DFILES="$files" \
  -DICON="$out/cross/generated/icons/tarvo.ico" -DSIDE="$out/installer-side.bmp" -DOUTFILE="$out/zlatoklas-instalace.exe" \
  packaging/windows/installer.nsi >"$out/installer.log" 2>&1 || { cat "$out/installer.log"; exit 1; }
say "made build-windows/zlatoklas-instalace.exe ($(stat -c %s "$out/zlatoklas-instalace.exe") bytes)"
say "done in $(($(date +%s) - started)) s"
