#!/usr/bin/env bash
# Runs the real program in an X window and drives it as a user would, with
# xdotool: splash, disclaimer, supercluster X, "Volledig", all 19 items, the
# result with its diagram, "Selecteer" and both closing boxes. Saves PNG
# screenshots of the splash, a question, the result and the summary box.
# Fails when a box does not come or the program does not end by itself.
#
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" tools/e2e_run.sh <tarvolo> <screenshot folder>
set -euo pipefail

program=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
title_pattern="^Kavelo HoNOS\\+ Tarvolo$"  # the caption of the window and of its boxes
work=$(mktemp -d)
cd "$work"  # the program looks for its optional tree files here

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

# The ids of the program's visible windows: the main window and its boxes.
windows() { xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null || true; }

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

shoot() { import -window root "$shots/$1.png"; }

# Clicks at x, y of the main window's client area.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }

# Presses Return in the message box, which takes its default button.
answer_box() { xdotool windowfocus --sync "$(box)" key Return; }

await_windows 1 20
main=$(windows)
sleep 1.5
shoot e2e_splash
step "splash shown"

await_windows 2 15  # the disclaimer, 6 s after the start
sleep 0.5
answer_box
await_windows 1 5
step "disclaimer dismissed"

# The choices share their group's height: the group starts 10 px in, its
# caption takes about 20 px, and a click in the middle of a choice's band picks it.
click 60 42  # supercluster X
sleep 1
click 60 44  # "Volledig"
for item in $(seq 1 19); do
  sleep 1
  [ "$item" -eq 3 ] && shoot e2e_question
  click 60 121  # the second answer, severity 1
done
sleep 2
shoot e2e_result
step "result shown"

click 909 75  # "Selecteer"
await_windows 2 10
sleep 0.5
shoot e2e_summary
answer_box
await_windows 2 10  # the question box follows the summary
sleep 0.5
answer_box  # Yes, the default: opens the web site (nothing here) and ends
step "closing boxes answered"

deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after the closing boxes"
  sleep 0.2
done
wait "$pid" || fail "the program ended with status $?"
step "program ended"
