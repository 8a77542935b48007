#!/usr/bin/env bash
# Fetches and unpacks Debian source packages at the versions asked for,
# through apt with a private configuration (its own source list, lists and
# cache under WORK); the system's apt setup is only read, never changed.
#
#   debian-sources.sh WORK SOURCE=VERSION...   unpacks into WORK/src
set -euo pipefail

work=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
say() { echo "[sources] $*" >&2; }

mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
bash "$here/source-list.sh" >"$work/apt/sources.list"
apt_private=(
  -o Dir::Etc::sourcelist="$work/apt/sources.list"
  -o Dir::Etc::sourceparts=-
  -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache="$work/apt/cache"
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
  -o APT::Sandbox::User="$(id -un)"
  -o Debug::NoLocking=1
)
say "reading Debian's source index"
apt-get "${apt_private[@]}" -qq update >"$work/apt-update.log" 2>&1 || {
  cat "$work/apt-update.log" >&2
  exit 1
}
for wanted in "$@"; do
  say "fetching $wanted"
  (cd "$work/src" && apt-get "${apt_private[@]}" -qq source "$wanted" >"$work/source-${wanted%%=*}.log" 2>&1) || {
    cat "$work/source-${wanted%%=*}.log" >&2
    exit 1
  }
done
