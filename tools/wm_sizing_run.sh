#!/usr/bin/env bash
# Runs the real program under the window manager that tools/with_wm.sh has
# started, or in the Wayland session of tools/with_wayland.sh, and checks its
# sizes as a user sees them, frame included:
#  - the splash window 622 by 383, centred in the work area;
#  - the window after the splash 950 by 440 with the same top-left corner,
#    which the first result keeps;
#  - eight drags of the frame with the mouse (the window manager's resize
#    binding, by the edge or corner nearest the pointer, or its resize
#    border), one per edge and corner: afterwards the dragged edges are where
#    the pointer took them, the edge the drag rule names has given the
#    diagram its 2.2 to 1, and every other edge is where it was; in a
#    Wayland session every other drag is let go straight out of its last
#    move (see release_rest), and one more rests with the button held
#    midway, 2 s still and 0.8 s after a move of a pixel across the drag,
#    while the window keeps the size the pointer gave it;
#  - where the window manager has one (WM_KEYBOARD_RESIZE), two resizes by
#    the keyboard, the right edge and the bottom one, checked as the drags
#    are, the moved edge where the arrow keys left it; in a Wayland session
#    two more, each begun 0.5 s after a drag of the same edge let go
#    straight out of its last move, with no input between;
#  - a resize by another program, which the window keeps;
#  - in a Wayland session, tiling to the left half by the compositor's key
#    and back, which the window keeps and is restored from exactly;
#  - maximise and restore, by the window manager's command and, where the
#    window manager maximises so, by a double click on the title bar: the
#    window stays maximised, and is restored to the place and size it had.
# After each resize the pointer goes back over the middle of the window, as
# a user's does, or with AFTER_RESIZE=still stays where the resize left it
# (with the keyboard: where it was), and no key is pressed until the window
# has been checked.
# Prints one line per resize: the frame before, after, and what the rule expects.
#
# Sizes are in the program's own pixels: the X server's device pixels divided
# by $QT_SCALE_FACTOR, the frame's widths rounded as the program rounds them.
# The outer sizes the program sets are checked in device pixels (see
# check_outer_size), and so is the rectangle a maximised window is restored to.
#
# The pointer and the keys are xdotool's, or in a Wayland session the
# compositor's own (see with_wayland.sh), which alone reach the frames and the
# compositor's keys there.
#
# Usage: xvfb-run -a -s "-noreset -screen 0 1280x1024x24" tools/with_wm.sh <window manager> \
#          tools/wm_sizing_run.sh <tarvolo> <screenshot folder>
#        tools/with_wayland.sh tools/wm_sizing_run.sh <tarvolo> <screenshot folder>
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

# Below the diagram's image the result area has fixed rows only: the heading
# (16 + 2 × 3), the list (27 + 2 × 3), the row with "Selecteer" (41) and the
# advertisement line (20). The image takes the rest of the client area.
rows_height=116
tolerance_still=2   # px, an edge nobody dragged
tolerance_follow=3  # px, a dragged edge, from where the pointer took it
tolerance_ratio=4   # px, the edge the rule moves, from where the ratio puts it
# px, how far a resize by the keyboard moves its edge at least: far enough
# that a window left uncorrected misses the ratio by several tolerances
keys_distance=40

shots=$(realpath -m "$2")/$WM_NAME${QT_SCALE_FACTOR:+_scale$QT_SCALE_FACTOR}
mkdir -p "$shots"
start_program "$1"

# input COMMAND...: an xdotool command chain, carried out by the pointer and
# the keyboard that reach the window manager's frames and keys.
if [ -n "${COMPOSITOR_INPUT:-}" ]; then
  exec {to_compositor}>"$COMPOSITOR_INPUT" {from_compositor}<"$COMPOSITOR_ANSWERS"
  input() {
    local answer
    echo "$*" >&"$to_compositor"
    read -r answer <&"$from_compositor"
    [ "$answer" = ok ] || fail "the compositor's input: $answer"
  }
else
  input() { xdotool "$@"; }
fi
after_resize=${AFTER_RESIZE:-move}

logical() { awk -v v="$1" -v s="$scale" 'BEGIN {x = v / s; printf "%d", (x < 0 ? x - 0.5 : x + 0.5)}'; }
device() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s}'; }

# The frame widths of window $1 in device pixels: left right top bottom.
frame_device() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//; s/,//gp'; }

# The frame widths of window $1: left right top bottom. Each axis counts its
# two widths as one length, the left or top width rounded on its own.
frame() {
  local l r t b
  read -r l r t b < <(frame_device "$1")
  echo "$(logical "$l") $(($(logical $((l + r))) - $(logical "$l"))) $(logical "$t") $(($(logical $((t + b))) - $(logical "$t")))"
}

# The client area of window $1 on the screen: x y width height, in device pixels.
client_device() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The outer rectangle of window $1, frame included: left top right bottom.
outer() {
  local x y w h fl fr ft fb
  read -r x y w h < <(client_device "$1")
  x=$(logical "$x") y=$(logical "$y") w=$(logical "$w") h=$(logical "$h")
  read -r fl fr ft fb < <(frame "$1")
  echo $((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))
}

# The outer rectangle of window $1 in device pixels: left top right bottom.
outer_device() {
  local x y w h l r t b
  read -r x y w h < <(client_device "$1")
  read -r l r t b < <(frame_device "$1")
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}

# check_outer_size WHAT WIDTH HEIGHT: the main window's outer size, frame
# included, is WIDTH by HEIGHT of the program's pixels, checked in device
# pixels: exactly at scale 1, within a device pixel at other whole scales
# (a frame of an odd width in all leaves no exact size), and within two at
# fractional ones, where the window's size also keeps to the resize
# increment Qt announces (2 device pixels at 1.5).
check_outer_size() {
  local l t r b want_w want_h allowed
  read -r l t r b < <(outer_device "$main")
  want_w=$(awk -v v="$2" -v s="$scale" 'BEGIN {printf "%d", v * s + 0.5}')
  want_h=$(awk -v v="$3" -v s="$scale" 'BEGIN {printf "%d", v * s + 0.5}')
  allowed=$(awk -v s="$scale" 'BEGIN {print (s == 1 ? 0 : s == int(s) ? 1 : 2)}')
  near $((r - l)) "$want_w" "$allowed" && near $((b - t)) "$want_h" "$allowed" ||
    fail "$1 $((r - l)) by $((b - t)) device pixels, not $want_w by $want_h (±$allowed)"
}

# The work area: left top width height; the whole screen where the window
# manager names none.
area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//; s/,//gp')
[ -n "$area" ] || area="0 0 $(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')"
read -r area_x area_y area_w area_h _ <<<"$area"
area_x=$(logical "$area_x") area_y=$(logical "$area_y") area_w=$(logical "$area_w") area_h=$(logical "$area_h")

# Waits until the main window's outer rectangle has been the same for 0.5 s.
settle() {
  local last="" now same=0 deadline=$((SECONDS + 10))
  while [ "$same" -lt 5 ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    now=$(outer "$main")
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
  done
}

near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }

await_windows 1 20
main=$(windows)
sleep 1
read -r L T R B < <(outer "$main")
check_outer_size "splash window" 622 383
shoot wm_splash
near "$L" $((area_x + (area_w - 622) / 2)) 1 && near "$T" $((area_y + (area_h - 383) / 2)) 1 ||
  fail "splash window at $L,$T, not centred in the work area $area_x,$area_y ${area_w}x$area_h"
step "splash 622 by 383 at $L,$T, centred"
splash_left=$L splash_top=$T

pass_splash_and_disclaimer
read -r L T R B < <(outer "$main")
check_outer_size "window after the splash" 950 440
[ "$L" -eq "$splash_left" ] && [ "$T" -eq "$splash_top" ] || fail "window after the splash at $L,$T, not at the splash's corner"
step "after the splash 950 by 440 at $L,$T"

answer_full_route
check_outer_size "first result in" 950 440
shoot wm_result

read -r frame_l frame_r frame_t frame_b < <(frame "$main")
# The outer height at which an image as wide as outer width $1 has its ratio,
# and the outer width at which an image as high as outer height $1 has it.
height_for_width() { echo $(((($1 - frame_l - frame_r) * 5 / 11) + rows_height + frame_t + frame_b)); }
width_for_height() { echo $(((($1 - frame_t - frame_b - rows_height) * 11 / 5) + frame_l + frame_r)); }

# check_resize CODE NAME FOLLOW ADJUST DX DY: once the main window has come
# to rest after a resize that started at L0 T0 R0 B0, checks what the rule
# expects: the edges named in FOLLOW (letters of LTRB) moved by DX or DY,
# the edge ADJUST where it gives the image its ratio with the other edges
# where they are, and every other edge where it was. In a Wayland session
# the window must be at rest soon after the resize, with no input after it:
# 1 s in KDE Plasma's, 1.5 s in GNOME's, where the program waits for a
# second of quiet after the compositor's mark of the release. Prints the
# frame before, after and expected.
check_resize() {
  local code=$1 name=$2 follow=$3 adjust=$4 dx=$5 dy=$6 at_rest_after="" at_that_time=""
  case $WM_NAME in
    mutter-wayland) at_rest_after=1.5 ;;
    kwin-wayland) at_rest_after=1 ;;
  esac
  if [ -n "$at_rest_after" ]; then
    sleep "$at_rest_after"
    at_that_time=$(outer "$main")
  fi
  settle
  read -r L T R B < <(outer "$main")
  [ -z "$at_that_time" ] || [ "$at_that_time" = "$L $T $R $B" ] ||
    fail "$name: $at_rest_after s after the resize the frame was $at_that_time, and came to rest at $L $T $R $B"
  local eL=$L0 eT=$T0 eR=$R0 eB=$B0
  [[ $follow == *L* ]] && eL=$((L0 + dx))
  [[ $follow == *R* ]] && eR=$((R0 + dx))
  [[ $follow == *T* ]] && eT=$((T0 + dy))
  [[ $follow == *B* ]] && eB=$((B0 + dy))
  case $adjust in
    B) eB=$((T + $(height_for_width $((R - L))))) ;;
    T) eT=$((B - $(height_for_width $((R - L))))) ;;
    R) eR=$((L + $(width_for_height $((B - T))))) ;;
  esac
  printf 'e2e: %-3s %-13s before %4d %4d %4d %4d (%dx%d)  after %4d %4d %4d %4d (%dx%d)  expected %4d %4d %4d %4d\n' \
    "$code" "$name" "$L0" "$T0" "$R0" "$B0" $((R0 - L0)) $((B0 - T0)) "$L" "$T" "$R" "$B" $((R - L)) $((B - T)) \
    "$eL" "$eT" "$eR" "$eB"
  local edge got want want_var allowed
  for edge in L T R B; do
    got=${!edge} want_var="e$edge" want=${!want_var}
    allowed=$tolerance_still
    [[ $follow == *$edge* ]] && allowed=$tolerance_follow
    [ "$edge" = "$adjust" ] && allowed=$tolerance_ratio
    near "$got" "$want" "$allowed" || fail "$name: edge $edge at $got, expected $want (±$allowed)"
  done
  shoot "wm_resize_${code}_$name"
}

# How the pointer takes hold of an edge or corner of the frame: with the
# window manager's resize binding, or with the left button on its resize
# border.
if [ -n "${WM_RESIZE_BORDER:-}" ]; then
  resize_press=(mousedown 1) resize_release=(mouseup 1)
else
  resize_press=(keydown "$WM_RESIZE_KEY" mousedown "$WM_RESIZE_BUTTON")
  resize_release=(mouseup "$WM_RESIZE_BUTTON" keyup "$WM_RESIZE_KEY")
fi

# grab_point EDGES: where a drag of the edges EDGES (letters of LTRB) takes
# hold, in device pixels: with the resize binding, in the client area 3 % of
# it in from those edges; on the resize border, in the middle of its band
# outside them, or inside the top of the title bar where the top's band lies
# there. An axis without an edge among EDGES is taken in its middle.
grab_point() {
  local l t r b x y w h
  if [ -n "${WM_RESIZE_BORDER:-}" ]; then
    read -r l t r b < <(outer_device "$main")
    x=$((WM_RESIZE_BORDER / 2))
    l=$((l - x)) r=$((r + x)) b=$((b + x))
    if [ -n "${WM_RESIZE_TOP_INSIDE:-}" ]; then t=$((t + WM_RESIZE_TOP_INSIDE / 2)); else t=$((t - x)); fi
  else
    read -r x y w h < <(client_device "$main")
    l=$((x + w * 3 / 100)) t=$((y + h * 3 / 100)) r=$((x + w * 97 / 100)) b=$((y + h * 97 / 100))
  fi
  x=$(((l + r) / 2)) y=$(((t + b) / 2))
  [[ $1 == *L* ]] && x=$l
  [[ $1 == *R* ]] && x=$r
  [[ $1 == *T* ]] && y=$t
  [[ $1 == *B* ]] && y=$b
  echo "$x $y"
}

# hold_still NAME WAIT SECONDS: while the pointer rests with the button
# held, the window keeps the size it has after WAIT seconds (once the
# compositor's last step has come in) until SECONDS after the call, read
# every 50 ms. A change would be the program taking the rest for the drag's
# end and fighting the compositor, which still owns the drag, over the size.
hold_still() {
  local end=$((${EPOCHREALTIME//[!0-9]/} + $(awk -v s="$3" 'BEGIN {printf "%d", s * 1000000}'))) held now
  sleep "$2"
  held=$(client_device "$main" | cut -d ' ' -f 3-)
  while [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ]; do
    sleep 0.05
    now=$(client_device "$main" | cut -d ' ' -f 3-)
    [ "$now" = "$held" ] || fail "$1: the size went from ${held/ /x} to ${now/ /x} while the pointer rested"
  done
  step "$1: the size stayed ${held/ /x} while the pointer rested"
}

# How long the pointer rests at the end of a drag before the release: as a
# hand that has found the size, or, every other drag in a Wayland session,
# none, as a hand let go while still moving (with a touch or a pen, always),
# which the compositor shows the program nothing of. RELEASE_REST sets it
# for every drag.
drags_made=0
release_rest() {
  if [ -n "${RELEASE_REST:-}" ]; then
    echo "$RELEASE_REST"
  elif [[ $WM_NAME == *-wayland ]] && [ $((drags_made % 2)) -eq 1 ]; then
    echo 0
  else
    echo 0.4
  fi
}

# drag_frame DX DY FOLLOW REST [PAUSE]: a drag of the frame by the edges
# FOLLOW (letters of LTRB), which follow the pointer, by DX, DY in ten steps,
# let go after a rest of REST seconds; no input after it. With PAUSE the
# pointer rests that many seconds halfway, the button held (see
# hold_still), then moves 1 px across the drag, which changes nothing, and
# rests again: the window keeps its size for most of a second after that
# move, which mutter shows as it shows a release. (Drags quicker than the program can follow are the X11
# account's own test: there the order of what the server reports is
# certain, whereas here a window manager on a busy machine may drop a drag
# that quick itself.)
drag_frame() {
  local dx=$1 dy=$2 follow=$3 rest=$4 pause=${5:-0} steps=10
  local sx sy ex ey i move first=() rest_moves=()
  read -r sx sy < <(grab_point "$follow")
  for i in $(seq 1 "$steps"); do
    move=(mousemove --screen "$screen" $((sx + $(device "$dx") * i / steps)) $((sy + $(device "$dy") * i / steps)) sleep 0.03)
    if [ "$i" -le $((steps / 2)) ]; then first+=("${move[@]}"); else rest_moves+=("${move[@]}"); fi
  done
  ex=$((sx + $(device "$dx"))) ey=$((sy + $(device "$dy")))
  # The pointer comes onto the grab point in two moves, as a hand does:
  # after xdotool's clicks, which reach mutter 44 and later through XWayland,
  # mutter may leave the pointer's focus on the window they clicked until
  # the second move, and the press would go to the window.
  input mousemove --screen "$screen" $((sx - 1)) "$sy" sleep 0.1 mousemove --screen "$screen" "$sx" "$sy" \
    sleep 0.1 "${resize_press[@]}" sleep 0.1 "${first[@]}"
  if [ "$pause" != 0 ]; then
    hold_still "the drag paused" 0.3 "$pause"
    input mousemove --screen "$screen" $((sx + $(device "$dx") / 2 + (dy != 0))) $((sy + $(device "$dy") / 2 + (dx != 0)))
    hold_still "the drag paused, 1 px across" 0 0.8
  fi
  # The pointer comes to the end in one more small move, as a user's does
  # who has found the size. A window manager that waits for the program to
  # draw each size before the next drops the moves that come meanwhile
  # (kwin) or, on the release, the last one (mutter), which a busy machine
  # would leave the drag short of the pointer by more than that small move.
  input "${rest_moves[@]}" mousemove --screen "$screen" $((ex - (dx > 0) + (dx < 0))) $((ey - (dy > 0) + (dy < 0))) \
    sleep 0.1 mousemove --screen "$screen" "$ex" "$ey" sleep "$rest" "${resize_release[@]}"
}

# drag CODE NAME DX DY FOLLOW ADJUST [PAUSE]: drag_frame, then the pointer
# back over the window unless AFTER_RESIZE=still, and the check that ADJUST,
# the edge the rule moves, gives the image its ratio.
drag() {
  local code=$1 name=$2 dx=$3 dy=$4 follow=$5 adjust=$6 pause=${7:-0} mx my
  read -r L0 T0 R0 B0 < <(outer "$main")
  read -r mx my < <(grab_point "")
  drag_frame "$dx" "$dy" "$follow" "$(release_rest)" "$pause"
  drags_made=$((drags_made + 1))
  [ "$after_resize" = still ] || input sleep 0.1 mousemove --screen "$screen" "$mx" "$my"
  check_resize "$code" "$name" "$follow" "$adjust" "$dx" "$dy"
}

# How far, in device pixels, each press of the arrow key $1 (Right or Down)
# moves its edge in the window manager's keyboard resize: 10, or the window's
# resize increment along that axis where it has one (mutter, metacity); 10
# kept to a multiple of the increment (xfwm4); the increment, else 1 (icewm);
# 8 (kwin).
keyboard_step() {
  local inc
  inc=$(xprop -id "$main" WM_NORMAL_HINTS | awk -v key="$1" '/resize increment/ {print (key == "Right" ? $(NF - 2) : $NF)}')
  inc=${inc:-1}
  case $WM_NAME in
    mutter | mutter-wayland | metacity) echo $((inc > 1 ? inc : 10)) ;;
    xfwm4) echo $(((10 / inc) * inc)) ;;
    icewm) echo "$inc" ;;
    kwin-wayland) echo 8 ;;
    *) fail "no keyboard step known for $WM_NAME" ;;
  esac
}

# keys_frame KEY: a resize by the window manager's keyboard command: the
# arrow KEY (Right or Down) pressed as often as takes its edge
# $keys_distance or a little more, then Return. The first press picks the
# edge, and under icewm and kwin moves it too. Prints how far the presses
# took the edge, in the program's pixels: the edge is expected there, not
# where the frame shows it before Return, which may lag a step behind (xfwm4).
keys_frame() {
  local key=$1 step moves i
  step=$(keyboard_step "$key")
  moves=$((($(device "$keys_distance") + step - 1) / step))
  input key "$WM_KEYBOARD_RESIZE" sleep 0.2
  [[ $WM_NAME == icewm || $WM_NAME == kwin-wayland ]] || input key "$key" sleep 0.1
  for i in $(seq 1 "$moves"); do
    input key "$key" sleep 0.1
  done
  input key Return
  logical $((moves * step))
}

# check_keys_resize CODE NAME KEY FOLLOW ADJUST MOVED: check_resize of a
# resize by the arrow KEY that moved the edge FOLLOW by MOVED.
check_keys_resize() {
  if [ "$3" = Right ]; then
    check_resize "$1" "$2" "$4" "$5" "$6" 0
  else
    check_resize "$1" "$2" "$4" "$5" 0 "$6"
  fi
}

# keyboard_resize CODE NAME KEY FOLLOW ADJUST: keys_frame on the window made
# active, the pointer back over the window after it unless
# AFTER_RESIZE=still, and the check.
keyboard_resize() {
  local code=$1 name=$2 key=$3 follow=$4 adjust=$5 moved mx my
  read -r L0 T0 R0 B0 < <(outer "$main")
  read -r mx my < <(grab_point "")
  xdotool windowactivate --sync "$main" sleep 0.2
  moved=$(keys_frame "$key")
  [ "$after_resize" = still ] || input sleep 0.1 mousemove --screen "$screen" "$mx" "$my"
  check_keys_resize "$code" "$name" "$key" "$follow" "$adjust" "$moved"
}

# keys_after_drag CODE NAME KEY FOLLOW ADJUST: a drag of the edge FOLLOW let
# go straight out of its last move and, 0.5 s later with no input between,
# a resize of the same edge by the keyboard, which ends the drag where its
# correction has not come yet. The keyboard's resize is checked, from where
# the drag left the edge: the drag's correction moves only the edge that
# the keyboard's moves too.
keys_after_drag() {
  local code=$1 name=$2 key=$3 follow=$4 adjust=$5 moved dx=0 dy=0
  [ "$key" = Right ] && dx=-60 || dy=-40
  drag_frame "$dx" "$dy" "$follow" 0
  sleep 0.5
  read -r L0 T0 R0 B0 < <(outer "$main")
  moved=$(keys_frame "$key")
  check_keys_resize "$code" "$name" "$key" "$follow" "$adjust" "$moved"
}

# Each drag keeps the window well inside the work area and above its minimum
# size, away from the screen's edges, where window managers let windows snap.
drag 2 right -150 0 R B
drag 6 bottom 0 -60 B R
drag 1 left -60 0 L B
drag 3 top 0 -40 T R
drag 4 top-left 40 40 LT T
drag 5 top-right -50 -30 TR R
drag 7 bottom-left -40 40 LB B
drag 8 bottom-right -60 -30 RB R
# A user who stops midway, the button held: the compositor still owns the
# drag, so the window must not be corrected before the release. (A side
# edge, where a correction would show: mutter takes any size asked while it
# drags one edge for a taller or wider window on the other axis.)
[[ $WM_NAME != *-wayland ]] || drag 2 paused 60 0 R B 2

if [ -n "${WM_KEYBOARD_RESIZE:-}" ]; then
  keyboard_resize k2 "keys right" Right R B
  keyboard_resize k6 "keys bottom" Down B R
  if [[ $WM_NAME == *-wayland ]]; then
    keys_after_drag k2 "drag, keys" Right R B
    keys_after_drag k6 "drag, keys" Down B R
  fi
fi

# Another program's resize, with no drag open to take it, and then the
# pointer over the window: the window keeps the size the window manager gave
# it.
other_programs_resize() {
  local asked_w=$(($(device 900) / 2 * 2)) asked_h=$(($(device 520) / 2 * 2)) given kept x y mx my
  xdotool windowsize "$main" "$asked_w" "$asked_h"
  settle
  read -r x y given < <(client_device "$main")
  read -r mx my < <(grab_point "")
  input mousemove --screen "$screen" "$mx" "$my"
  sleep 1.5  # longer than a correction takes
  read -r x y kept < <(client_device "$main")
  [ "$kept" = "$given" ] || fail "another program's size ${given/ /x} became ${kept/ /x}"
  near "${given% *}" "$asked_w" 2 && near "${given#* }" "$asked_h" 2 ||
    fail "another program asked for ${asked_w}x$asked_h and the window took ${given/ /x}"
  step "another program's resize to ${given/ /x} kept"
}
other_programs_resize

maximised() { xprop -id "$main" _NET_WM_STATE | grep -q "_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ\|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT"; }

# Waits up to 10 s until the command $2 succeeds; fails with the message $1.
await() {
  local deadline=$((SECONDS + 10))
  until eval "$2"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$1"
    sleep 0.1
  done
}

# maximise_and_restore HOW MAXIMISE RESTORE: runs the command MAXIMISE, then
# RESTORE, and checks the window between and after: restored to its device
# pixels exactly.
maximise_and_restore() {
  local how=$1 before after
  before=$(outer_device "$main")
  eval "$2"
  await "$how: the window was not maximised" maximised
  sleep 1  # long enough for a drag to have been followed, had one been taken for it
  maximised || fail "$how: the window left the maximised state"
  read -r L T R B < <(outer "$main")
  [ $((R - L)) -ge $((area_w - 4)) ] && [ $((B - T)) -ge $((area_h - 4)) ] ||
    fail "$how: maximised to $((R - L)) by $((B - T)) in a work area of $area_w by $area_h"
  shoot "wm_maximised_${how// /_}"
  eval "$3"
  await "$how: the window was not restored" "! maximised"
  settle
  after=$(outer_device "$main")
  [ "$after" = "$before" ] || fail "$how: restored to $after, not $before (device pixels)"
  step "$how: maximised, then restored to $after (device pixels)"
}

# A double click on the title bar, in its middle.
double_click_title() {
  local x y w h
  read -r x y w h < <(client_device "$main")
  input mousemove --screen "$screen" $((x + w / 2)) $((y - $(device "$frame_t") / 2)) click --repeat 2 --delay 80 1
}

# tile_and_untile: the compositor's key tiles the window to the left half of
# the work area and restores it: pressed again, or where the compositor keeps
# the window tiled then (WM_UNTILE=maximise: Plasma 6), by a double click on
# the title bar that maximises it and one that restores it to its size
# before tiling. The window keeps the tiled place and size, and is restored
# to its device pixels exactly.
tile_and_untile() {
  local before tiled now
  before=$(outer_device "$main")
  input key super+Left
  await "tiling: the window did not move" '[ "$(outer_device "$main")" != "$before" ]'
  settle
  tiled=$(outer_device "$main")
  sleep 1  # long enough for a drag to have been followed, had one been taken for it
  now=$(outer_device "$main")
  [ "$now" = "$tiled" ] || fail "tiling: the window went from $tiled to $now"
  read -r L T R B < <(outer "$main")
  near "$L" "$area_x" 2 && near $((R - L)) $((area_w / 2)) 4 && near $((B - T)) "$area_h" 4 ||
    fail "tiling: the window at $L $T $R $B, not the left half of the work area"
  shoot wm_tiled
  if [ "${WM_UNTILE:-key}" = maximise ]; then
    double_click_title
    await "tiling: the window was not maximised" maximised
    double_click_title
  else
    input key super+Left
  fi
  await "tiling: the window was not restored" '[ "$(outer_device "$main")" != "$tiled" ] && ! maximised'
  settle
  now=$(outer_device "$main")
  [ "$now" = "$before" ] || fail "tiling: restored to $now, not $before (device pixels)"
  step "tiling: tiled to the left half, then restored to $now (device pixels)"
}
[[ $WM_NAME != *-wayland ]] || tile_and_untile

maximise_and_restore "wmctrl" "wmctrl -i -r $main -b add,maximized_vert,maximized_horz" \
  "wmctrl -i -r $main -b remove,maximized_vert,maximized_horz"
if [ "$WM_NAME" != fluxbox ]; then  # fluxbox shades a window on a double click
  maximise_and_restore "double click" double_click_title double_click_title
fi

step "peak memory $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"
wmctrl -i -c "$main"  # the window manager's close
await_program_end
