#!/usr/bin/env bash
# Runs the real program under a window manager (openbox) and checks its
# sizes as a user sees them, frame included: the splash window 622 by 383,
# centred; the window after the splash 950 by 440 with the same top-left
# corner, which the first result keeps; then eight drags of the frame with
# the mouse (openbox's Alt + right button, which resizes by the edge or
# corner nearest the pointer), one per edge and corner. After each drag the
# dragged edges are where the pointer took them, the edge the drag rule names
# has given the diagram its 2.2 to 1, and every other edge is where it was.
# Prints one line per drag: the frame before, after, and what the rule expects.
#
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" tools/with_openbox.sh \
#          tools/wm_sizing_run.sh <tarvolo> <screenshot folder>
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

# Below the diagram's image the result area has fixed rows only: the heading
# (16 + 2 × 3), the list (27 + 2 × 3), the row with "Selecteer" (41) and the
# advertisement line (20). The image takes the rest of the client area.
rows_height=116
tolerance_followed=2  # px, an edge that follows the pointer or stays
tolerance_ratio=4     # px, the edge that gives the image its ratio

shots=$(realpath -m "$2")
mkdir -p "$shots"
start_program "$1"

# The frame widths of window $1: left right top bottom.
frame() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//; s/,//gp'; }

# The client area of window $1: x y width height on the screen.
client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The outer rectangle of window $1, frame included: left top right bottom.
outer() {
  local x y w h fl fr ft fb
  read -r x y w h < <(client "$1")
  read -r fl fr ft fb < <(frame "$1")
  echo $((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))
}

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
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
shoot wm_splash
[ $((R - L)) -eq 622 ] && [ $((B - T)) -eq 383 ] || fail "splash window $((R - L)) by $((B - T)), not 622 by 383"
near "$L" $(((screen_w - 622) / 2)) 1 && near "$T" $(((screen_h - 383) / 2)) 1 ||
  fail "splash window at $L,$T, not centred"
step "splash 622 by 383 at $L,$T, centred"
splash_left=$L splash_top=$T

pass_splash_and_disclaimer
read -r L T R B < <(outer "$main")
[ $((R - L)) -eq 950 ] && [ $((B - T)) -eq 440 ] || fail "window after the splash $((R - L)) by $((B - T)), not 950 by 440"
[ "$L" -eq "$splash_left" ] && [ "$T" -eq "$splash_top" ] || fail "window after the splash at $L,$T, not at the splash's corner"
step "after the splash 950 by 440 at $L,$T"

answer_full_route
read -r L T R B < <(outer "$main")
[ $((R - L)) -eq 950 ] && [ $((B - T)) -eq 440 ] || fail "first result in $((R - L)) by $((B - T)), not 950 by 440"
shoot wm_result

read -r frame_l frame_r frame_t frame_b < <(frame "$main")
# The outer height at which an image as wide as outer width $1 has its ratio,
# and the outer width at which an image as high as outer height $1 has it.
height_for_width() { echo $(((($1 - frame_l - frame_r) * 5 / 11) + rows_height + frame_t + frame_b)); }
width_for_height() { echo $(((($1 - frame_t - frame_b - rows_height) * 11 / 5) + frame_l + frame_r)); }

# drag CODE NAME FX FY DX DY FOLLOW ADJUST: an Alt + right-button drag that
# starts at the fractions FX, FY of the client area and moves by DX, DY.
# FOLLOW names the edges that follow the pointer (letters of LTRB), ADJUST
# the edge the rule moves to give the image its ratio.
drag() {
  local code=$1 name=$2 fx=$3 fy=$4 dx=$5 dy=$6 follow=$7 adjust=$8
  local x y w h sx sy i
  read -r L0 T0 R0 B0 < <(outer "$main")
  read -r x y w h < <(client "$main")
  sx=$(awk -v a="$x" -v b="$w" -v f="$fx" 'BEGIN {printf "%d", a + b * f}')
  sy=$(awk -v a="$y" -v b="$h" -v f="$fy" 'BEGIN {printf "%d", a + b * f}')
  xdotool mousemove "$sx" "$sy" sleep 0.1 keydown alt mousedown 3 sleep 0.1
  for i in $(seq 1 10); do
    xdotool mousemove $((sx + dx * i / 10)) $((sy + dy * i / 10)) sleep 0.03
  done
  xdotool sleep 0.1 mouseup 3 keyup alt
  settle
  read -r L T R B < <(outer "$main")

  # What the rule expects: the dragged edges where the pointer left them, the
  # named edge at the image's ratio, the others where they were.
  local eL=$L0 eT=$T0 eR=$R0 eB=$B0
  [[ $follow == *L* ]] && eL=$((L0 + dx))
  [[ $follow == *R* ]] && eR=$((R0 + dx))
  [[ $follow == *T* ]] && eT=$((T0 + dy))
  [[ $follow == *B* ]] && eB=$((B0 + dy))
  case $adjust in
    B) eB=$((eT + $(height_for_width $((eR - eL))))) ;;
    T) eT=$((eB - $(height_for_width $((eR - eL))))) ;;
    R) eR=$((eL + $(width_for_height $((eB - eT))))) ;;
  esac
  printf 'e2e: %-2s %-12s before %4d %4d %4d %4d (%dx%d)  after %4d %4d %4d %4d (%dx%d)  expected %4d %4d %4d %4d\n' \
    "$code" "$name" "$L0" "$T0" "$R0" "$B0" $((R0 - L0)) $((B0 - T0)) "$L" "$T" "$R" "$B" $((R - L)) $((B - T)) \
    "$eL" "$eT" "$eR" "$eB"
  local edge got want want_var allowed
  for edge in L T R B; do
    got=${!edge} want_var="e$edge" want=${!want_var}
    allowed=$tolerance_followed
    [ "$edge" = "$adjust" ] && allowed=$tolerance_ratio
    near "$got" "$want" "$allowed" || fail "$name: edge $edge at $got, expected $want (±$allowed)"
  done
  shoot "wm_drag_$code"
}

# Each drag keeps the window well inside the screen and above its minimum
# size, away from the screen's edges, where openbox lets windows snap.
drag 2 right 0.97 0.5 -150 0 R B
drag 6 bottom 0.5 0.97 0 -60 B R
drag 1 left 0.03 0.5 -60 0 L B
drag 3 top 0.5 0.03 0 -40 T R
drag 4 top-left 0.03 0.03 40 40 L T
drag 5 top-right 0.97 0.03 -50 -30 T R
drag 7 bottom-left 0.03 0.97 -40 40 L B
drag 8 bottom-right 0.97 0.97 -60 -30 B R

xdotool windowactivate --sync "$main" key alt+F4  # openbox's close
await_program_end
