#!/usr/bin/env bash
# Destroys the program's main X window from outside (xdotool windowclose) at
# each moment a user meets: a box open over the window, the supercluster
# choice, a question, the result. Each time the program must end by itself
# with status 0, as after a close; a box that is open stays until answered.
#
# Usage: xvfb-run -a -s "-noreset -screen 0 1280x1024x24" tools/e2e_window_destroyed.sh <tarvolo> [moment ...]
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

# Starts the program and brings it to the moment $2, when the disclaimer is
# open over the supercluster choice ("box") or dismissed ("choice"), when the
# first item of supercluster Z's dynamic route waits ("question") or when the
# result of that route shows ("result").
bring_to() {
  start_program "$1"
  if [ "$2" = box ]; then
    await_windows 1 20
    main=$(windows)
    await_windows 2 15  # the disclaimer, 6 s after the start
    sleep 0.5
    return
  fi
  pass_splash_and_disclaimer
  [ "$2" = choice ] && return
  click 60 94  # supercluster Z
  sleep 1
  click 60 70  # "Dynamisch"
  sleep 1
  [ "$2" = question ] && return
  click 60 121  # severity 1, a leaf that names a type
  sleep 1
}

program=$(realpath "$1")
moments=("${@:2}")
[ ${#moments[@]} -gt 0 ] || moments=(box choice question result)
for moment in "${moments[@]}"; do
  bring_to "$program" "$moment"
  xdotool windowclose "$main"
  step "window destroyed at the $moment"
  if [ "$moment" = box ]; then
    sleep 1
    [ -n "$(box)" ] || fail "the open box went with the window"
    answer_box
  fi
  await_program_end
  rm -rf "$work"
done
