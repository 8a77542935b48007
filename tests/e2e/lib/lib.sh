# Shared helpers for the end-to-end checks of the game: a private X server on
# a free display, a copy of the game in a temporary folder, clicks and
# screenshots in window pixels, and colour counts read from the screenshots.
# Sourced by tests/e2e/game_*.sh; it is not a test of its own.
#
# Every position below is in window pixels (0..639 × 0..479); the helpers add
# the window's origin on the screen.

E2E_BUILD=""
E2E_NAME=""
E2E_TMP=""
E2E_GAME=""
E2E_FAILS=""
XVFB_PID=""
WM_PID=""
GAME_PID=""
WIN_ID=""
WIN_X=0
WIN_Y=0
SHOT=""

# The colours the checks look for, as "r g b".
COLOUR_BRIGHT_BLUE="53 142 238"  # the highlighted rung
COLOUR_MID_BLUE="66 107 204"     # the result message and the clock digits
COLOUR_LIGHT_BLUE="128 171 223"  # the phone bubble's words

e2e_say() { echo "[$E2E_NAME] $*"; }

# e2e_setup BUILD_DIR: checks the tools, makes the temp folder and arranges
# for everything started here to be stopped when the script ends.
e2e_setup() {
  E2E_BUILD=$(cd "$1" && pwd)
  E2E_NAME=$(basename "$0" .sh)
  local tool
  for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "[$E2E_NAME] FAIL: $tool is not installed"; exit 1; }
  done
  [ -x "$E2E_BUILD/tarvo" ] || { echo "[$E2E_NAME] FAIL: $E2E_BUILD/tarvo is not built"; exit 1; }
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zk-e2e-$E2E_NAME.XXXXXX")
  E2E_FAILS="$E2E_BUILD/e2e-failures"
  # The programs go to the run's own X server: on a Wayland desktop they
  # would open natively there instead.
  unset WAYLAND_DISPLAY
  trap e2e_cleanup EXIT
}

# e2e_stop VAR: ends the process whose id the variable VAR holds, if any,
# and empties VAR.
e2e_stop() {
  local pid=${!1}
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  printf -v "$1" ''
}

e2e_cleanup() {
  e2e_stop_game
  e2e_stop_wm
  e2e_stop_xvfb
  [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
}

# e2e_fail MESSAGE [SCREENSHOT]: keeps the screenshot beside the build and
# ends the script with status 1.
e2e_fail() {
  local message=$1 shot=${2:-$SHOT}
  if [ -n "$shot" ] && [ -f "$shot" ]; then
    mkdir -p "$E2E_FAILS"
    local kept="$E2E_FAILS/$E2E_NAME-$(basename "${shot%.*}").png"
    convert "$shot" "$kept" 2>/dev/null || { kept="${kept%.png}.ppm" && cp "$shot" "$kept"; }
    echo "[$E2E_NAME] FAIL: $message (screenshot kept: $kept)"
  else
    echo "[$E2E_NAME] FAIL: $message"
  fi
  if [ -n "$E2E_GAME" ] && [ -s "$E2E_TMP/game.out" ]; then
    echo "[$E2E_NAME] the game printed:"
    sed 's/^/    /' "$E2E_TMP/game.out"
  fi
  exit 1
}

# e2e_start_xvfb [WxH]: an X server (1024 × 768 unless told) on the first
# free display from :90 up; sets DISPLAY. Another run may take the same number at the same moment,
# so a server that fails to come up sends us on to the next number.
e2e_start_xvfb() {
  local n ready
  for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    ready="$E2E_TMP/xvfb-$n.ready"
    : >"$ready"
    Xvfb ":$n" -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset -displayfd 3 3>"$ready" \
      >"$E2E_TMP/xvfb-$n.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
      if [ -s "$ready" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    e2e_stop XVFB_PID
  done
  e2e_fail "no X server could be started on displays :90 to :189"
}
e2e_stop_xvfb() { e2e_stop XVFB_PID; }

# e2e_start_wm: a light window manager (openbox) on the server, as most
# players have one; returns once it manages the screen.
e2e_start_wm() {
  command -v openbox >/dev/null || e2e_fail "openbox is not installed"
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  e2e_fail "openbox did not come up: $(cat "$E2E_TMP/openbox.log")"
}

e2e_stop_wm() { e2e_stop WM_PID; }

# ---- the display mode ----------------------------------------------------------

# e2e_add_640x480: Xvfb offers only the size it started with; give it
# 640 × 480 too (the VESA timing at 60 Hz), for full-screen play.
e2e_add_640x480() {
  local output
  output=$(xrandr | awk '/ connected/ { print $1; exit }')
  [ -n "$output" ] || e2e_fail "xrandr shows no connected output"
  E2E_OUTPUT=$output
  xrandr --newmode 640x480 25.175 640 656 752 800 480 490 492 525 -hsync -vsync &&
    xrandr --addmode "$output" 640x480 || e2e_fail "cannot add a 640x480 mode to the X server"
}

e2e_screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }

# e2e_wait_for_size SIZE SECONDS
e2e_wait_for_size() {
  for _ in $(seq $(($2 * 10))); do
    [ "$(e2e_screen_size)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# e2e_game_copy SETTINGS [nodata]: the game, its data folder and setup.dat
# holding SETTINGS ("0,0": windowed, music off) in a folder of their own.
e2e_game_copy() {
  E2E_GAME="$E2E_TMP/game"
  mkdir -p "$E2E_GAME"
  cp "$E2E_BUILD/tarvo" "$E2E_GAME/"
  [ "${2:-}" = nodata ] || cp -r "$E2E_BUILD/data" "$E2E_GAME/data"
  printf '%s\r\n' "$1" >"$E2E_GAME/setup.dat"
}

# e2e_start_game [VAR=value ...]: starts the copy with the given environment
# (sound goes to SDL's dummy driver unless told otherwise), waits for its
# window and notes where it lies.
e2e_start_game() {
  (cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=dummy "$@" "$E2E_GAME/tarvo" >"$E2E_TMP/game.out" 2>&1) &
  GAME_PID=$!
  WIN_ID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zlatoklas III$' 2>/dev/null | head -n 1)
  [ -n "$WIN_ID" ] || e2e_fail "the game window did not appear within 20 s"
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$WIN_ID") || e2e_fail "cannot read the window's geometry"
  WIN_X=$(echo "$geometry" | sed -n 's/^X=//p')
  WIN_Y=$(echo "$geometry" | sed -n 's/^Y=//p')
  local w h
  w=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
  h=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
  [ "${w}x$h" = "${E2E_WINDOW_SIZE:-640x480}" ] || e2e_fail "the window is ${w}x$h, not ${E2E_WINDOW_SIZE:-640x480}"
}

# Whether the game is still running.
e2e_game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# e2e_wait_exit MILLISECONDS: waits for the game to end by itself; sets
# GAME_STATUS (its exit status) and returns 1 if it is still running then.
e2e_wait_exit() {
  local deadline=$(($(date +%s%3N) + $1))
  while e2e_game_running; do
    [ "$(date +%s%3N)" -ge "$deadline" ] && return 1
    sleep 0.02
  done
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=""
  return 0
}

e2e_stop_game() { e2e_stop GAME_PID; }

# Pointer moves and clicks at window pixels.
# (xdotool's --sync waits for the pointer to arrive, and waits in vain when
# it is already there.)
e2e_move() {
  local x=$((WIN_X + $1)) y=$((WIN_Y + $2))
  [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | tr '\n' ' ')" = "$x $y " ] && return 0
  timeout 5 xdotool mousemove --sync "$x" "$y"
}
e2e_click() {
  e2e_move "$1" "$2"
  xdotool click 1
}
# e2e_click_centre X Y W H: a click in the middle of a rectangle.
e2e_click_centre() { e2e_click $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# e2e_shot NAME: a screenshot of the whole screen (PPM: quick to take and to
# read again); its path goes to SHOT.
e2e_shot() {
  SHOT="$E2E_TMP/$1.ppm"
  import -window root "$SHOT" 2>/dev/null || e2e_fail "cannot take a screenshot"
}

# e2e_wait_screen NAME SECONDS CHECK [ARGS...]: takes screenshots NAME until
# `CHECK SHOT ARGS...` succeeds, or SECONDS have passed (then returns 1); the
# last screenshot stays in SHOT. A loaded machine takes as long as it needs.
e2e_wait_screen() {
  # Names of its own, so a check that reads its caller's variables sees them.
  local _ws_shot=$1 _ws_check=$3 _ws_deadline=$(($(date +%s%3N) + $2 * 1000))
  shift 3
  while :; do
    e2e_shot "$_ws_shot"
    "$_ws_check" "$SHOT" "$@" && return 0
    [ "$(date +%s%3N)" -ge "$_ws_deadline" ] && return 1
    sleep 0.05
  done
}

# e2e_wait_intro NAME: waits (up to 20 s) until the intro is over: rung 1
# lit and two screenshots in a row alike but for the ticking date and time.
e2e_wait_intro() {
  local previous=""
  _settled() {
    # Compared before the shot is kept: the one before is then overwritten.
    local still=1
    [ -n "$previous" ] && [ "$(e2e_diff "$previous" "$1" 0 0 328 480)" = 0 ] &&
      [ "$(e2e_diff "$previous" "$1" 328 13 640 480)" = 0 ] && [ "$(e2e_diff "$previous" "$1" 464 0 640 13)" = 0 ] ||
      still=0
    previous="$E2E_TMP/intro-previous.ppm"
    cp "$1" "$previous"
    [ "$still" = 1 ] && [ "$(e2e_lit_rung "$1")" = 1 ]
  }
  e2e_wait_screen "$1" 20 _settled || e2e_fail "the intro did not come to rest within 20 s" "$SHOT"
}

# The pixels of a window rectangle X0 Y0 X1 Y1 (end exclusive) of an image,
# one "x y r g b" a line, in window coordinates.
e2e_pixels() {
  local file=$1 x0=$2 y0=$3 x1=$4 y1=$5
  convert "$file" -crop "$((x1 - x0))x$((y1 - y0))+$((WIN_X + x0))+$((WIN_Y + y0))" +repage -depth 8 txt:- |
    awk -v ox="$x0" -v oy="$y0" -F'[ ,:()]+' 'NR > 1 { print $1 + ox, $2 + oy, $3, $4, $5 }'
}

# e2e_colour_stats FILE X0 Y0 X1 Y1 "R G B" TOL: prints "count xmin xmax
# ymin ymax" of the pixels whose channels all lie within TOL of the colour
# (the extents are -1 when none does).
e2e_colour_stats() {
  local file=$1 x0=$2 y0=$3 x1=$4 y1=$5 tol=$7
  local r g b
  read -r r g b <<<"$6"
  e2e_pixels "$file" "$x0" "$y0" "$x1" "$y1" |
    awk -v r="$r" -v g="$g" -v b="$b" -v t="$tol" '
      function d(a, c) { return a > c ? a - c : c - a }
      d($3, r) <= t && d($4, g) <= t && d($5, b) <= t {
        n++
        if (n == 1 || $1 < x0) x0 = $1; if (n == 1 || $1 > x1) x1 = $1
        if (n == 1 || $2 < y0) y0 = $2; if (n == 1 || $2 > y1) y1 = $2
      }
      END { if (n) print n, x0, x1, y0, y1; else print 0, -1, -1, -1, -1 }'
}

# e2e_colour_count FILE X0 Y0 X1 Y1 "R G B" TOL: just the count.
e2e_colour_count() { e2e_colour_stats "$@" | cut -d' ' -f1; }

# e2e_diff FILE_A FILE_B X0 Y0 X1 Y1: how many pixels of the rectangle differ.
e2e_diff() {
  local geometry="$(($5 - $3))x$(($6 - $4))+$((WIN_X + $3))+$((WIN_Y + $4))"
  convert "$1" -crop "$geometry" +repage "$E2E_TMP/diff-a.png"
  convert "$2" -crop "$geometry" +repage "$E2E_TMP/diff-b.png"
  compare -metric AE "$E2E_TMP/diff-a.png" "$E2E_TMP/diff-b.png" null: 2>&1 | cut -d' ' -f1
}

# ---- the game's screen ------------------------------------------------------

# Answer plates A to D: left, top, width, height.
e2e_plate() {
  case $1 in
    A) echo 166 395 102 21 ;;
    B) echo 362 396 102 21 ;;
    C) echo 203 424 102 21 ;;
    D) echo 325 424 102 21 ;;
  esac
}
e2e_click_answer() { e2e_click_centre $(e2e_plate "$1"); }
e2e_click_new_game() { e2e_click 41 470; }
e2e_click_end() { e2e_click 134 470; }
e2e_click_fifty() { e2e_click 36 38; }
e2e_click_phone() { e2e_click 36 78; }
e2e_click_audience() { e2e_click 36 118; }

# The highlighted rung: 1 to 15 by where the bright-blue fill stands on the
# ladder, 0 when none is lit.
e2e_lit_rung() {
  local file=$1 n y count
  for n in $(seq 1 15); do
    y=$((280 - 12 * (n - 1)))
    count=$(e2e_colour_count "$file" 600 $((y + 2)) 636 $((y + 10)) "$COLOUR_BRIGHT_BLUE" 12)
    # The lit row is filled: most of its 36 × 8 pixels are the fill colour.
    if [ "$count" -ge 150 ]; then
      echo "$n"
      return
    fi
  done
  echo 0
}

# The heights of the four audience bars (A B C D), in pixels: the run of
# bright bar pixels hanging from the panel's top at each bar's middle.
e2e_bar_heights() {
  local file=$1 x heights=""
  for x in 226 264 303 342; do
    heights+="$(e2e_pixels "$file" "$x" 149 $((x + 1)) 203 | awk '$5 >= 120 { n++ } END { print n + 0 }') "
  done
  echo "$heights"
}

# e2e_wait_poll NAME: waits (up to 15 s) until the audience poll has come
# down and rests: the panel's picture (below the ticking date and time) has
# moved since the wait began and then stayed the same for 0.3 s (it slides a
# few pixels a tick, so one repeated shot is not enough). Its caller checks
# the bars of the last shot, SHOT, whatever happened.
e2e_wait_poll() {
  local previous="" since=0 moved=0
  _poll_rests() {
    local now was=$previous d=""
    now=$(date +%s%3N)
    [ -n "$was" ] && d=$(e2e_diff "$was" "$1" 180 13 400 240)
    previous="$E2E_TMP/poll-previous.ppm"
    cp "$1" "$previous"
    [ -n "$d" ] || return 1
    if [ "$d" != 0 ]; then
      moved=1 since=$now
      return 1
    fi
    [ "$moved" = 1 ] && [ $((now - since)) -ge 300 ]
  }
  e2e_wait_screen "$1" 15 _poll_rests || e2e_say "the poll did not come down and rest within 15 s"
}

# The letter of the tallest bar, given "hA hB hC hD".
e2e_tallest() {
  echo "$1" | awk '{ best = 1; for (i = 2; i <= 4; i++) if ($i > $best) best = i; print substr("ABCD", best, 1) }'
}

# The result message's mid-blue text in its box: "count xmin xmax ymin ymax".
e2e_message_stats() { e2e_colour_stats "$1" 160 160 412 200 "$COLOUR_MID_BLUE" 10; }

# e2e_new_colour_stats FILE BASE X0 Y0 X1 Y1 "R G B" TOL: as
# e2e_colour_stats, counting only pixels that differ from the same pixel of
# the screenshot BASE, so colours the background already holds do not count.
e2e_new_colour_stats() {
  local file=$1 base=$2 x0=$3 y0=$4 x1=$5 y1=$6 tol=$8
  local r g b
  read -r r g b <<<"$7"
  # The base is read once per rectangle: bursts compare many frames with it.
  local base_pixels="$base.$x0-$y0-$x1-$y1.txt"
  [ -f "$base_pixels" ] || e2e_pixels "$base" "$x0" "$y0" "$x1" "$y1" >"$base_pixels"
  paste -d' ' <(e2e_pixels "$file" "$x0" "$y0" "$x1" "$y1") "$base_pixels" |
    awk -v r="$r" -v g="$g" -v b="$b" -v t="$tol" '
      function d(a, c) { return a > c ? a - c : c - a }
      d($3, r) <= t && d($4, g) <= t && d($5, b) <= t && d($3, $8) + d($4, $9) + d($5, $10) > 24 {
        n++
        if (n == 1 || $1 < x0) x0 = $1; if (n == 1 || $1 > x1) x1 = $1
        if (n == 1 || $2 < y0) y0 = $2; if (n == 1 || $2 > y1) y1 = $2
      }
      END { if (n) print n, x0, x1, y0, y1; else print 0, -1, -1, -1, -1 }'
}

# ---- the settings tool ------------------------------------------------------------

# Its controls in window pixels (the window is 182 × 104).
SETUP_OBRAZ="16 24" SETUP_HUDBA="16 48" SETUP_CANCEL="52 80" SETUP_POUZIT="132 80"

# 1 when the check box at window pixel X Y (of the tool at SCALE, 1 unless
# given) shows a tick, 0 when its white square is empty, ? otherwise: the
# mean brightness of the square's inside.
e2e_box_state() {
  local s=${4:-1}
  local x=$((($2 + 2) * s)) y=$((($3 + 3) * s))  # inside the 13-pixel square at (+1, +2)
  convert "$1" -crop "$((11 * s))x$((11 * s))+$((WIN_X + x))+$((WIN_Y + y))" +repage -colorspace Gray -format '%[fx:mean]' info: |
    awk '{ print ($1 > 0.99) ? 0 : ($1 < 0.95) ? 1 : "?" }'
}

# e2e_expect_boxes OBRAZ_HUDBA NAME: waits (up to 5 s) until the tool's boxes
# show the ticks expected, e.g. "10" for full screen ticked and music cleared.
e2e_expect_boxes() {
  local want=$1 got=""
  for _ in $(seq 50); do
    e2e_shot "$2"
    got="$(e2e_box_state "$SHOT" $SETUP_OBRAZ)$(e2e_box_state "$SHOT" $SETUP_HUDBA)"
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  e2e_fail "$2: the boxes show $got (obraz, hudba), not $want"
}

# ---- what every start must show ------------------------------------------------

# e2e_expect_started TAG FULL MUSIC RECORDING: the game just started with
# full-screen play FULL (0 or 1) and music MUSIC, its sound recorded: the
# display and the window are where the settings put them, after the intro
# rung 1 is lit on the screen, and the intro's music is heard only when
# chosen (nothing else sounds before New game). The last screenshot is left
# in E2E_INTRO.
e2e_expect_started() {
  local tag=$1 full=$2 music=$3 record=$4
  if [ "$full" = 1 ]; then
    e2e_wait_for_size 640x480 10 || e2e_fail "$tag: full screen left the display at $(e2e_screen_size)"
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WIN_ID")"
    [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,640,480" ] || e2e_fail "$tag: the full-screen window is ${WIDTH}x$HEIGHT at $X,$Y"
    WIN_X=0 WIN_Y=0
  else
    [ "$WIN_X,$WIN_Y" = "192,144" ] || e2e_fail "$tag: the window is at $WIN_X,$WIN_Y, not centred on the screen"
    [ "$(e2e_screen_size)" = 1024x768 ] || e2e_fail "$tag: windowed play changed the display"
  fi
  e2e_wait_intro "$tag-intro"
  E2E_INTRO=$SHOT
  [ "$(e2e_lit_rung "$SHOT")" = 1 ] || e2e_fail "$tag: rung 1 is not lit after the intro" "$SHOT"
  local peak
  peak=$(e2e_peak "$record" 0 $((2 * 176400)))  # two seconds of 44.1 kHz 16-bit stereo
  if [ "$music" = 1 ]; then
    awk -v p="$peak" 'BEGIN { exit !(p >= 0.05) }' || e2e_fail "$tag: music on, but the intro was silent (peak $peak)"
  else
    awk -v p="$peak" 'BEGIN { exit !(p == 0) }' || e2e_fail "$tag: music off, but the intro was heard (peak $peak)"
  fi
}

# ---- sound through SDL's disk driver -------------------------------------------

# e2e_start_game_recorded FILE [VAR=value ...]: starts the game with its sound
# written to FILE as raw 44.1 kHz 16-bit stereo, at the pace of a real device.
e2e_start_game_recorded() {
  local file=$1
  shift
  e2e_start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$file" "$@"
}

# e2e_peak FILE FROM [TO]: the loudest sample between byte offsets FROM and TO
# (the end when not given), as a fraction of full scale, e.g. 0.31.
e2e_peak() {
  local file=$1 from=$2 to=${3:-}
  local part="$E2E_TMP/peak.raw"
  if [ -n "$to" ]; then
    tail -c +$((from + 1)) "$file" | head -c $((to - from)) >"$part"
  else
    tail -c +$((from + 1)) "$file" >"$part"
  fi
  [ -s "$part" ] || { echo 0; return; }
  sox -t raw -r 44100 -e signed -b 16 -c 2 -L "$part" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { print $3 }'
}
