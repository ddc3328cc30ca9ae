#!/usr/bin/env bash
# Runs a command in a GNOME Wayland session as Debian 12 has it: mutter as
# the Wayland compositor (headless, one virtual monitor of 1920 by 1080) with
# XWayland, where X11 programs run and mutter is their window manager and
# draws their frames. The command is an X11 client of that XWayland: DISPLAY
# and XAUTHORITY are set, WAYLAND_DISPLAY is not. Exits with its status.
#
# xdotool reaches only XWayland's own windows: clicks and keys inside a
# program work, but frames and title bars belong to the compositor. So the
# command gets the compositor's own pointer too: compositor_input.py on the
# session's bus takes xdotool-like command lines on the FIFO
# $COMPOSITOR_INPUT and answers each on the FIFO $COMPOSITOR_ANSWERS. Mutter
# resizes a window by the left button on the band just outside its visible
# frame: WM_RESIZE_BORDER pixels wide, on every side.
#
# HOME, XDG_RUNTIME_DIR and the session bus are the run's own, for mutter
# and the command alike, and mutter picks free display numbers, so runs can
# go side by side.
#
# Usage: tools/with_wayland.sh <command> [args...]
set -euo pipefail
source "$(dirname "$0")/wm_lib.sh"
tools=$(realpath "$(dirname "$0")")
unset DISPLAY WAYLAND_DISPLAY  # the caller's displays are none of the session's

# XWayland's sockets go in /tmp/.X11-unix. Mutter does not start XWayland
# unless everyone may write there, and a folder it makes itself gets mode
# 1755, on which the next run would fail.
mkdir -p -m 1777 /tmp/.X11-unix
[ "$(stat -c %a /tmp/.X11-unix)" = 1777 ] || chmod 1777 /tmp/.X11-unix

session=$(mktemp -d)
mkdir -m 700 "$session/run"
export HOME=$session XDG_RUNTIME_DIR=$session/run  # the session's and the command's
log=$session/log
# The shell leaves mutter's pid and the bus's address for this script, then
# becomes mutter; dbus-run-session ends the bus when mutter ends.
dbus-run-session -- sh -c \
  'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >"$1.new" && mv "$1.new" "$1" && exec mutter --wayland --headless --virtual-monitor 1920x1080' \
  sh "$session/bus" >"$log" 2>&1 &
session_pid=$!
mutter_pid="" input_pid=""

# Stops the pointer's process, then mutter, which takes XWayland with it,
# and waits for the bus to go.
stop_session() {
  [ -z "$input_pid" ] || kill "$input_pid" 2>/dev/null || true
  [ -z "$mutter_pid" ] || kill "$mutter_pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$session_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -rf "$session"
}
trap stop_session EXIT

# Mutter names the X display for clients in its log ("Using public X11
# display :N") and leaves the key to it in XDG_RUNTIME_DIR.
xwayland_known() {
  [ -f "$session/bus" ] || return 1
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$log")
  XAUTHORITY=$(find "$session/run" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
  [ -n "$DISPLAY" ] && [ -n "$XAUTHORITY" ]
}
await_start mutter "$session_pid" "$log" xwayland_known
read -r mutter_pid DBUS_SESSION_BUS_ADDRESS <"$session/bus"
export DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
await_start mutter "$session_pid" "$log" wm_ready

# The compositor's pointer: one process for the whole run, as mutter ends
# its remote desktop session with the bus connection that made it. This
# script keeps both FIFOs open, so the command may open and close them.
export COMPOSITOR_INPUT=$session/run/input COMPOSITOR_ANSWERS=$session/run/answers
mkfifo "$COMPOSITOR_INPUT" "$COMPOSITOR_ANSWERS"
"$tools/compositor_input.py" <"$COMPOSITOR_INPUT" >"$COMPOSITOR_ANSWERS" 2>>"$log" &
input_pid=$!
exec 3>"$COMPOSITOR_INPUT" 4<"$COMPOSITOR_ANSWERS"
if ! read -r -t 10 ready <&4 || [ "$ready" != ready ]; then
  echo "with_wayland: no remote desktop session on mutter; the log:" >&2
  cat "$log" >&2
  exit 1
fi

export WM_NAME=mutter-wayland WM_RESIZE_BORDER=8
"$@" 3>&- 4<&-
