#!/usr/bin/env bash
# The Debian package as Debian's and freedesktop's own checkers see it:
# lintian finds neither error nor warning, the desktop entries and the
# AppStream metadata validate, the manual pages format without a warning,
# and each SVG icon is plain vector drawing showing the same picture as the
# largest PNG.
#   bash tests/packaging/lint.sh BUILD_DIR
set -u
NAME=package_lint
build=$(cd "$1" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zk-$NAME.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
say() { echo "[$NAME] $*"; }
fail() {
  echo "[$NAME] FAIL: $*"
  exit 1
}
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli man rsvg-convert convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$tmp/cpack.log")"
deb=$(ls "$tmp"/package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
dpkg-deb -x "$deb" "$tmp/root" || fail "dpkg-deb -x failed"
usr="$tmp/root/usr"

# The dependencies come from the programs themselves.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libstdc++6; do
  [[ ",$depends" == *", $lib ("* || ",$depends" == *",$lib ("* ]] || fail "Depends lacks $lib: $depends"
done
say "ok: Depends: $depends"

lintian --fail-on error,warning "$deb" >"$tmp/lintian.txt" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$tmp/lintian.txt")"
say "ok: lintian: $(grep -cE '^[EW]:' "$tmp/lintian.txt") errors and warnings"

for entry in "$usr"/share/applications/*.desktop; do
  out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate $(basename "$entry"): $out"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") names icon $icon, which is not installed"
done
say "ok: desktop-file-validate: both entries clean"

out=$(appstreamcli validate --no-net --strict --pedantic "$usr"/share/metainfo/*.metainfo.xml 2>&1) ||
  fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net --strict "$tmp/root" 2>&1) || fail "appstreamcli validate-tree: $out"
say "ok: appstreamcli: $(echo "$out" | tail -n 1)"

for page in "$usr"/share/man/man6/*.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $(basename "$page"): $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | grep -q 'setup.dat' ||
    fail "$(basename "$page") does not say where the settings live"
done
say "ok: man --warnings: both pages format without a warning"

# The scalable icon is the same design, not a picture of it: no embedded
# image, and drawn at 256 px it matches the 256 px PNG but for a few edge
# pixels (the two renderers smooth edges differently).
for svg in "$usr"/share/icons/hicolor/scalable/apps/*.svg; do
  name=$(basename "$svg" .svg)
  ! grep -q '<image' "$svg" || fail "$name.svg carries an embedded bitmap"
  rsvg-convert -w 256 -h 256 "$svg" -o "$tmp/$name-svg.png" || fail "rsvg-convert cannot draw $name.svg"
  convert "$tmp/$name-svg.png" -background '#202840' -flatten "$tmp/a.png"
  convert "$usr/share/icons/hicolor/256x256/apps/$name.png" -background '#202840' -flatten "$tmp/b.png"
  differ=$(compare -metric AE -fuzz 10% "$tmp/a.png" "$tmp/b.png" null: 2>&1)
  [ "$differ" -le 3000 ] 2>/dev/null || fail "$name.svg drawn at 256 px differs from $name.png in $differ of 65536 pixels"
  say "ok: $name.svg is vector only and matches the 256 px PNG ($differ of 65536 pixels differ)"
done
