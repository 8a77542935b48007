#!/usr/bin/env bash
# Builds the game for the browser with Emscripten into build-web/: index.html
# (the game), nastaveni.html (its settings), their .js, .wasm and .data, the
# icons and a style sheet: static files any web server can serve. Installs
# what is missing first (with sudo when not root). The artwork and sounds
# come from the host build's generators in build/, the libraries from
# Debian's own sources (scripts/web/web-libs.sh, built once and cached).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
tree="$root/build-web-tree"  # CMake's build tree; build-web/ holds only the site
say() { echo "[web] $*"; }
started=$(date +%s)

# ---- what the build needs ------------------------------------------------------
bash scripts/deps.sh
bash scripts/deps.sh emscripten ninja-build dpkg-dev fonts-liberation libfreetype-dev imagemagick
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's
# node modules, whichever node runs it.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# ---- the host's generators: artwork pack and sounds ----------------------------
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target zk_art artgen sounds >/dev/null
host="$root/build"

# ---- the libraries, from Debian's sources, cached by version --------------------
libs=$(bash scripts/web/web-libs.sh)

# ---- the programs and pages -------------------------------------------------------
mkdir -p "$tree"
say "building the game's and the settings' pages"
emcmake cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZK_WEB_LIBS="$libs" -DZK_HOST_BUILD="$host" >"$tree/configure.log" 2>&1 ||
  { cat "$tree/configure.log"; exit 1; }
cmake --build "$tree" -j"$(nproc)" --target tarvo setup web_icons >"$tree/build.log" 2>&1 ||
  { tail -n 60 "$tree/build.log"; exit 1; }

# ---- the site -----------------------------------------------------------------------
rm -rf "$out"
mkdir -p "$out"
for f in index.html nastaveni.html stranka.css ikona.png setup_ikona.png \
         tarvo.js tarvo.wasm tarvo.data setup.js setup.wasm setup.data; do
  cp "$tree/$f" "$out/"
done
bash scripts/web/notices.sh "$libs" >"$out/NOTICES.txt"
say "made build-web/index.html and nastaveni.html in $(($(date +%s) - started)) s"
