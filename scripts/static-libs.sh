#!/usr/bin/env bash
# Builds FreeType, SDL2, SDL2_mixer and SDL2_ttf as static libraries for
# another system, from Debian's own source packages at the versions the host
# build uses, into a prefix kept in a cache keyed by those versions, by the
# compiler's and by the recipe's. Sourced by the script of each system, which
# sets first:
#   label        what the log lines say ("windows libs")
#   recipe       a number raised whenever how the libraries are built changes
#   compiler     the cross compiler's name and version, for the cache key
#   cache        the folder holding one prefix per key
#   configure    a function: cmake's configure step with the system's toolchain
#                (the common options follow as its arguments)
#   sdl_options  SDL2's options of that system beyond the common ones
# Prints the prefix (built when missing).

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
say() { echo "[$label] $*" >&2; }

sources=(freetype libsdl2 libsdl2-mixer libsdl2-ttf)
dev_packages=(libfreetype-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev)

key="r$recipe-$compiler"
declare -A version
for p in "${dev_packages[@]}"; do
  read -r src ver < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$p")
  version[$src]=$ver
  key+="-$src-$ver"
done
key=$(echo "$key" | tr -c 'A-Za-z0-9.+\n-' '_')

prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zk-libs.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"

wanted=()
for src in "${sources[@]}"; do wanted+=("$src=${version[$src]}"); done
bash "$here/debian-sources.sh" "$work" "${wanted[@]}"
srcdir() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# ---- build ------------------------------------------------------------------
jobs=$(nproc)
build() {
  local name=$1 dir=$2
  shift 2
  say "building $name"
  local began=$SECONDS
  configure -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || {
    tail -n 40 "$work/$name.log" >&2
    say "building $name failed"
    exit 1
  }
  say "built $name in $((SECONDS - began)) s"
}

# FreeType with none of its optional helpers: the fonts are plain TrueType.
build freetype "$(srcdir freetype)" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# SDL2 with what the programs use: video through the software renderer,
# audio, timers and events; no joysticks, sensors or OpenGL.
build sdl2 "$(srcdir libsdl2)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF "${sdl_options[@]}"

# The mixer and ttf take our SDL2 (and no other that the toolchain knows of).
sdl_pin=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

# The mixer decodes only what the game plays: WAV (built in) and MP3 through
# the bundled dr_mp3; every external codec library is off.
build sdl2_mixer "$(srcdir libsdl2-mixer)" "${sdl_pin[@]}" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF

# Text without HarfBuzz, over the static FreeType built above.
build sdl2_ttf "$(srcdir libsdl2-ttf)" "${sdl_pin[@]}" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# The licences of everything built in, for the notices.
mkdir -p "$prefix/licences"
for src in "${sources[@]}"; do
  cp "$(srcdir "$src")/debian/copyright" "$prefix/licences/$src.copyright"
done
cp "$(srcdir freetype)/docs/FTL.TXT" "$prefix/licences/freetype.FTL.TXT"
echo "${sources[*]}" >"$prefix/.complete"
echo "$prefix"
