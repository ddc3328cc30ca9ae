# Shared steps of the runs that drive the real program in an X window with
# xdotool, as a user would. Source it, then call start_program.

title_pattern="^Kavelo HoNOS\\+ Tarvolo$"  # the caption of the window and of its boxes

step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

# Starts the program in a folder of its own (it looks for its optional tree
# files there) and stops it when the script ends.
start_program() {
  program=$(realpath "$1")
  work=$(mktemp -d)
  cd "$work"
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
}

# The ids of the program's visible windows: the main window and its boxes,
# told by the program's process, since others may carry the same title (the
# frames that mutter 44 and later draw in a client of their own do).
windows() { xdotool search --all --onlyvisible --pid "$pid" --name "$title_pattern" 2>/dev/null || true; }

# Waits up to $2 seconds until exactly $1 windows are visible.
await_windows() {
  local count=$1 deadline=$((SECONDS + $2))
  until [ "$(windows | wc -l)" -eq "$count" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "expected $count window(s), saw $(windows | wc -l)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    sleep 0.2
  done
}

# The message box: the visible window that is not the main window.
box() { windows | grep -v "^${main}\$" | head -n 1; }

# Saves a screenshot of the whole screen as $shots/$1.png. XWayland has no
# picture of the screen (the compositor shows its windows): there, of the
# main window with its frame. The screen is taken at once; the PNG is written
# in the background, since compressing a large screen can take seconds (under
# mutter over ten), which the steps must not wait for. await_program_end
# waits for the writing.
shot_writers=()
shoot() {
  import -window root "$shots/$1.miff" 2>/dev/null ||
    import -window "$(xwininfo -tree -id "$main" | awk '/Parent window id/ {print $4}')" "$shots/$1.miff"
  { convert "$shots/$1.miff" "$shots/$1.png"; rm -f "$shots/$1.miff"; } &
  shot_writers+=($!)
}

# The program's scale: $QT_SCALE_FACTOR device pixels to each of its own.
scale=${QT_SCALE_FACTOR:-1}
# The X screen the program runs on, for pointer moves to screen coordinates.
screen=0
[[ $DISPLAY == *:*.* ]] && screen=${DISPLAY##*.}

# Clicks at x, y of the main window's client area, in the program's pixels.
click() {
  xdotool mousemove --window "$main" "$(awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s}')" \
    "$(awk -v v="$2" -v s="$scale" 'BEGIN {printf "%d", v * s}')" click 1
}

# Presses Return in the message box, which takes its default button.
answer_box() { xdotool windowfocus --sync "$(box)" key Return; }

# From the start to the disclaimer's end: sets $main.
pass_splash_and_disclaimer() {
  await_windows 1 20
  main=$(windows)
  await_windows 2 15  # the disclaimer, 6 s after the start
  sleep 0.5
  answer_box
  await_windows 1 5
  step "disclaimer dismissed"
}

# Supercluster X, "Volledig", then severity 1 for all 19 items: the result
# shows. Runs the command given, if any, when the third item is asked.
answer_full_route() {
  # The choices share their group's height: the group starts 10 px in, its
  # caption takes about 20 px, and a click in the middle of a choice's band picks it.
  click 60 42  # supercluster X
  sleep 1
  click 60 44  # "Volledig"
  for item in $(seq 1 19); do
    sleep 1
    [ "$item" -eq 3 ] && [ $# -gt 0 ] && "$@"
    click 60 121  # the second answer, severity 1
  done
  sleep 2
  step "result shown"
}

# Waits up to 10 seconds for the program to end by itself, with status 0.
await_program_end() {
  local deadline=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end"
    sleep 0.2
  done
  wait "$pid" || fail "the program ended with status $?"
  step "program ended"
  [ ${#shot_writers[@]} -eq 0 ] || wait "${shot_writers[@]}"
}
