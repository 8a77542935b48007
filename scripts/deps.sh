#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and be tested,
# when any of them is missing; given package names, installs those instead.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev
  lame libgtest-dev fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-xserver-utils x11-xkb-utils x11-apps x11-utils xfonts-base imagemagick sox openbox locales weston xwayland
  clang libclang-rt-14-dev
  dpkg-dev file lintian desktop-file-utils appstream man-db librsvg2-bin
  emscripten ninja-build chromium
)

# The browser test runs on Node with npm. A machine that already has them (as
# from NodeSource) keeps its own; elsewhere Debian's serve.
if [ $# -eq 0 ] && ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

[ $# -eq 0 ] || packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
