# Helpers for the checks on a Wayland desktop: Debian's weston with XWayland,
# nested in the private X server of lib.sh (headless weston has no keyboard
# or mouse, and SDL's Wayland driver does not start without them). xdotool
# moves and clicks on that X server reach weston's output at the same pixels;
# screenshots of the X server show what weston composed.
# Sourced after lib.sh; not a test of its own.

WESTON_PID=""
WL_RUNTIME=""
WL_SOCKET=""
WL_XDISPLAY=""
WL_W=0      # the output in pixels
WL_H=0
WL_BACKGROUND="32 64 96"  # the desktop's colour (weston.ini below)

# wl_start_weston WIDTH HEIGHT SCALE: weston on the X server with an output
# of WIDTH × HEIGHT (in units of its scale; SCALE times as many pixels), no
# panel, a plain background, XWayland on; returns once both accept clients.
wl_start_weston() {
  local w=$1 h=$2 scale=$3
  WL_W=$((w * scale)) WL_H=$((h * scale))
  WL_RUNTIME=$(mktemp -d "$E2E_TMP/runtime.XXXXXX")
  chmod 700 "$WL_RUNTIME"
  WL_SOCKET="wl-zk-$$-$scale"
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff204060\npanel-position=none\n' >"$WL_RUNTIME/weston.ini"
  XDG_RUNTIME_DIR=$WL_RUNTIME weston --config="$WL_RUNTIME/weston.ini" --backend=x11-backend.so \
    --width="$w" --height="$h" --scale="$scale" --use-pixman --xwayland --socket="$WL_SOCKET" \
    >"$E2E_TMP/weston-$scale.log" 2>&1 &
  WESTON_PID=$!
  local deadline=$(($(date +%s) + 20))
  WL_XDISPLAY=""
  while [ -z "$WL_XDISPLAY" ] || [ ! -S "$WL_RUNTIME/$WL_SOCKET" ]; do
    kill -0 "$WESTON_PID" 2>/dev/null || e2e_fail "weston ended: $(tail -n 5 "$E2E_TMP/weston-$scale.log")"
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "weston did not come up within 20 s"
    WL_XDISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston-$scale.log")
    sleep 0.1
  done
  # The keys go to weston's window, whatever had the X server's focus before.
  local window
  window=$(timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -n 1)
  [ -n "$window" ] || e2e_fail "weston's window is not on the X server"
  xdotool windowfocus "$window"
  # Its output is drawn once the desktop's background is up (looked for in
  # the top-right corner, where weston's pointer never starts).
  until wl_shot desktop && [ "$(WIN_X=0 WIN_Y=0 e2e_colour_count "$SHOT" $((WL_W - 16)) 0 "$WL_W" 16 "$WL_BACKGROUND" 2)" = 256 ]; do
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "weston's desktop was not drawn within 20 s" "$SHOT"
    sleep 0.2
  done
}

wl_stop_weston() { e2e_stop WESTON_PID; }

# wl_shot NAME: weston's output as the player sees it (SHOT); window
# positions stay as they are (WIN_X, WIN_Y are on that output).
wl_shot() {
  SHOT="$E2E_TMP/$1.ppm"
  import -window root -crop "${WL_W}x$WL_H+0+0" +repage "$SHOT" 2>/dev/null || e2e_fail "cannot take a screenshot"
}

# wl_find_window: the box of what is on the output besides the desktop's
# background and the pointer, "W H X Y": the pointer is put in two far
# corners in turn and what is there both times counts. The shadow weston
# draws around an XWayland window is only a little darker than the
# background and is left out; the game's navy is not.
wl_find_window() {
  local corner mask=()
  for corner in "0 0" "$((WL_W - 1)) $((WL_H - 1))"; do
    xdotool mousemove $corner
    sleep 0.1
    wl_shot "corner-${#mask[@]}"
    convert "$SHOT" -fuzz 12% -transparent "rgb(${WL_BACKGROUND// /,})" -alpha extract "$SHOT.mask.png"
    mask+=("$SHOT.mask.png")
  done
  convert "${mask[@]}" -compose multiply -composite -compose over -bordercolor black -border 1 -trim \
    -format '%w %h %X %Y' info: 2>/dev/null | awk '{ sub(/^\+/, "", $3); sub(/^\+/, "", $4); print $1, $2, $3 - 1, $4 - 1 }'
}

# wl_start PROGRAM HOW [VAR=value ...]: starts the copy of PROGRAM (tarvo or
# setup) in E2E_GAME natively on Wayland (HOW "native") or through XWayland
# ("xwayland"), each asked for by name, or as a Wayland desktop starts it,
# both displays named and SDL left to choose ("desktop").
wl_start() {
  local program=$1 how=$2
  shift 2
  local path=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$WL_RUNTIME" SDL_AUDIODRIVER=dummy)
  case $how in
    native) path+=(WAYLAND_DISPLAY="$WL_SOCKET" SDL_VIDEODRIVER=wayland) ;;
    xwayland) path+=(DISPLAY="$WL_XDISPLAY" SDL_VIDEODRIVER=x11) ;;
    desktop) path+=(WAYLAND_DISPLAY="$WL_SOCKET" DISPLAY="$WL_XDISPLAY") ;;
  esac
  (cd "$E2E_TMP" && exec "${path[@]}" "$@" "$E2E_GAME/$program" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
}

# wl_wait_window W H SECONDS: waits until a window of W × H pixels shows on
# the output; sets WIN_X and WIN_Y. An XWayland window comes with a black
# frame of one pixel around it.
wl_wait_window() {
  local want="$1 $2" framed="$(($1 + 2)) $(($2 + 2))" deadline=$(($(date +%s) + $3)) box="" frame=0
  while :; do
    box=$(wl_find_window)
    [ "${box% * *}" = "$want" ] && break
    if [ "${box% * *}" = "$framed" ]; then
      frame=1
      break
    fi
    e2e_game_running || e2e_fail "the program ended before its window showed"
    [ "$(date +%s)" -lt "$deadline" ] || e2e_fail "no $1 x $2 window within $3 s (found ${box% * *})" "$SHOT"
    sleep 0.2
  done
  read -r _ _ WIN_X WIN_Y <<<"$box"
  WIN_X=$((WIN_X + frame)) WIN_Y=$((WIN_Y + frame))
}
