#!/usr/bin/env bash
# Runs a command on the current X display with the openbox window manager
# managing it, as on a desktop: windows get a frame, and the window manager
# owns their moves and resizes. Exits with the command's status.
#
# Usage: xvfb-run -a -s "-screen 0 1280x1024x24" tools/with_openbox.sh <command> [args...]
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT

# openbox has taken the screen once it names itself on the root window.
deadline=$((SECONDS + 10))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "with_openbox: openbox did not start" >&2
    exit 1
  fi
  sleep 0.05
done

"$@"
