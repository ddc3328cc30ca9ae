#!/usr/bin/env bash
# Runs the real program in an X window and drives it as a user would, with
# xdotool: splash, disclaimer, supercluster X, "Volledig", all 19 items, the
# result with its diagram, "Selecteer" and both closing boxes. Saves PNG
# screenshots of the splash, a question, the result and the summary box.
# Fails when a box does not come or the program does not end by itself.
#
# Usage: xvfb-run -a -s "-noreset -screen 0 1280x1024x24" tools/e2e_run.sh <tarvolo> <screenshot folder>
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

shots=$(realpath -m "$2")
mkdir -p "$shots"
start_program "$1"

await_windows 1 20
sleep 1.5
shoot e2e_splash
step "splash shown"
pass_splash_and_disclaimer

answer_full_route shoot e2e_question
shoot e2e_result

click 909 75  # "Selecteer"
await_windows 2 10
sleep 0.5
shoot e2e_summary
answer_box
await_windows 2 10  # the question box follows the summary
sleep 0.5
answer_box  # Yes, the default: opens the web site (nothing here) and ends
step "closing boxes answered"
await_program_end
