#!/usr/bin/env bash
# Runs a command on the current X display with a window manager managing it,
# as on a desktop: windows get a frame, and the window manager owns their
# moves and resizes. Tells the command how that window manager resizes a
# window with the mouse: WM_RESIZE_KEY and WM_RESIZE_BUTTON, held together
# anywhere in the window, resize it by the edge or corner nearest the pointer;
# where it has a key for a resize by the keyboard, WM_KEYBOARD_RESIZE names
# it (then the arrow keys, Return). Exits with the command's status.
#
#   openbox   Alt + right button; the frame follows the pointer.
#   mutter    GNOME's window manager, as `mutter --x11`: Super + middle
#             button; the frame follows the pointer. Alt+F8.
#   metacity  GNOME's older window manager: as mutter.
#   xfwm4     Xfce's: Alt + right button. Alt+F8.
#   icewm     Alt + right button. Alt+F8.
#   fluxbox   Alt + right button, by the nearest corner; with its default
#             settings it draws only an outline while the pointer moves and
#             resizes the window once, on the release.
#
# The X server must not reset when its last client leaves (Xvfb -noreset):
# the checks below connect and leave while the window manager may still be
# connecting, and a resetting server would refuse it. xvfb-run returns only
# once the server takes connections, so nothing here waits for that.
#
# Usage: xvfb-run -a -s "-noreset -screen 0 1280x1024x24" tools/with_wm.sh <window manager> <command> [args...]
set -euo pipefail
source "$(dirname "$0")/wm_lib.sh"

wm=$1
shift

home=$(mktemp -d)  # the window manager's own settings start from its defaults
case $wm in
  openbox)
    HOME=$home openbox --sm-disable >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=alt WM_RESIZE_BUTTON=3
    ;;
  mutter)
    mkdir -m 700 "$home/run"
    HOME=$home XDG_RUNTIME_DIR=$home/run dbus-run-session -- mutter --x11 --replace --sm-disable >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=super WM_RESIZE_BUTTON=2 WM_KEYBOARD_RESIZE=alt+F8
    ;;
  metacity)
    HOME=$home metacity --replace --sm-disable >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=super WM_RESIZE_BUTTON=2 WM_KEYBOARD_RESIZE=alt+F8
    ;;
  xfwm4)
    # Its settings come from the settings daemon xfconfd, started on demand
    # over the session bus; without one it starts only after a long wait.
    mkdir -m 700 "$home/run"
    HOME=$home XDG_RUNTIME_DIR=$home/run dbus-run-session -- xfwm4 --replace >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=alt WM_RESIZE_BUTTON=3 WM_KEYBOARD_RESIZE=alt+F8
    ;;
  icewm)
    HOME=$home icewm >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=alt WM_RESIZE_BUTTON=3 WM_KEYBOARD_RESIZE=alt+F8
    ;;
  fluxbox)
    # Its default style sets a wallpaper through a helper that, when that
    # fails, shows a box and keeps fluxbox waiting: the background stays.
    mkdir "$home/.fluxbox"
    echo "background: none" >"$home/.fluxbox/overlay"
    HOME=$home fluxbox >"$home/log" 2>&1 &
    export WM_RESIZE_KEY=alt WM_RESIZE_BUTTON=3
    ;;
  *)
    echo "with_wm: unknown window manager $wm" >&2
    exit 2
    ;;
esac
wm_pid=$!
# Where the window manager runs under a bus of its own, it and the bus are
# ended first: dbus-run-session, ended itself, would leave the bus behind. A
# window manager held up by a helper of its own may not go at once; it goes
# at the latest with the X server it manages.
stop_wm() {
  pkill -P "$wm_pid" 2>/dev/null || true
  kill "$wm_pid" 2>/dev/null || true
  for _ in $(seq 1 20); do
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -rf "$home" 2>/dev/null || true
}
trap stop_wm EXIT

await_start "$wm" "$wm_pid" "$home/log" wm_ready

export WM_NAME=$wm
"$@"
