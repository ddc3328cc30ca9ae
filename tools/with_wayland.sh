#!/usr/bin/env bash
# Runs a command in a Wayland session as Debian's desktops start it:
# GNOME's (mutter) or KDE Plasma's (kwin_wayland), headless, with one virtual
# monitor of $WAYLAND_MONITOR (1920x1080 unless set) and XWayland, where X11
# programs run and the compositor is their window manager. The command is an
# X11 client of that XWayland: DISPLAY (and XAUTHORITY where there is one) is
# set, WAYLAND_DISPLAY is not. Exits with the command's status.
#
# xdotool reaches only XWayland's own windows: clicks and keys inside a
# program work, but frames, title bars and the compositor's own keys do not.
# So the command gets the compositor's own pointer and keyboard too: a
# process of the session takes xdotool-like command lines on the FIFO
# $COMPOSITOR_INPUT and answers each on the FIFO $COMPOSITOR_ANSWERS
# (compositor_input.py through mutter's remote desktop interface; kwin_input
# through kwin's fake input protocol). The compositor resizes a window by the
# left button on the band WM_RESIZE_BORDER pixels wide just outside its
# visible frame, and, where WM_RESIZE_TOP_INSIDE is set, by the top edge in
# the top that many pixels of the title bar; WM_KEYBOARD_RESIZE is its key
# for a resize by the keyboard. Super+Left tiles a window to the left half;
# pressed again, it restores the window, unless WM_UNTILE=maximise: then the
# window stays tiled until it is maximised and restored.
#
# HOME, XDG_RUNTIME_DIR and the session bus are the run's own, for the
# compositor and the command alike, and the compositor picks free display
# numbers, so runs can go side by side.
#
# Usage: tools/with_wayland.sh mutter <command> [args...]
#        KWIN_INPUT=<built kwin_input> tools/with_wayland.sh kwin <command> [args...]
set -euo pipefail
source "$(dirname "$0")/wm_lib.sh"
tools=$(realpath "$(dirname "$0")")
compositor=$1
shift
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY  # the caller's displays are none of the session's

# XWayland's sockets go in /tmp/.X11-unix. Neither compositor starts XWayland
# unless everyone may write there, and a folder mutter makes itself gets
# mode 1755, on which the next run would fail.
mkdir -p -m 1777 /tmp/.X11-unix
[ "$(stat -c %a /tmp/.X11-unix)" = 1777 ] || chmod 1777 /tmp/.X11-unix

session=$(mktemp -d)
mkdir -m 700 "$session/run"
export HOME=$session XDG_RUNTIME_DIR=$session/run  # the session's and the command's
log=$session/log
session_pid="" compositor_pid="" input_pid=""
monitor=${WAYLAND_MONITOR:-1920x1080}

# Stops the input process, then the compositor, which takes XWayland with
# it, and waits for the bus to go.
stop_session() {
  [ -z "$input_pid" ] || kill "$input_pid" 2>/dev/null || true
  [ -z "$compositor_pid" ] || kill "$compositor_pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    [ -n "$session_pid" ] && kill -0 "$session_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -rf "$session"
}
trap stop_session EXIT

# The compositor runs under a bus of its own; the shell that starts it leaves
# its pid and the bus's address in $session/bus, then becomes the compositor.
# dbus-run-session ends the bus when the compositor ends.
start_on_bus() {
  dbus-run-session -- sh -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >"$0.new" && mv "$0.new" "$0" && exec "$@"' \
    "$session/bus" "$@" >"$log" 2>&1 &
  session_pid=$!
}

case $compositor in
  mutter)
    start_on_bus mutter --wayland --headless --virtual-monitor "$monitor"
    # Mutter names the X display for clients in its log ("Using public X11
    # display :N") and leaves the key to it in XDG_RUNTIME_DIR.
    xwayland_known() {
      [ -f "$session/bus" ] || return 1
      DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$log")
      XAUTHORITY=$(find "$session/run" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
      [ -n "$DISPLAY" ] && [ -n "$XAUTHORITY" ] && export XAUTHORITY
    }
    input=("$tools/compositor_input.py")
    ready=wm_ready
    export WM_NAME=mutter-wayland WM_RESIZE_BORDER=8 WM_KEYBOARD_RESIZE=alt+F8
    ;;
  kwin)
    [ -x "${KWIN_INPUT:-}" ] || { echo "with_wayland: KWIN_INPUT names no built kwin_input" >&2; exit 2; }
    # /usr/bin/kwin_wayland carries file capabilities, which an unprivileged
    # container cannot grant, so it is run as a copy; its built-in Qt
    # platform plugin checks the name it runs under.
    mkdir "$session/bin"
    cp /usr/bin/kwin_wayland "$session/bin/kwin_wayland"
    # kwin offers its fake input only to a program it trusts: one named in
    # a desktop file that asks for it, found through a service cache that
    # kwin 6 does not build in a bare session, or any, in a session for
    # tests. Its "Window Resize" has no key of its own: Alt+F8, as GNOME
    # has it, bound as a user would.
    export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
    export XDG_CONFIG_HOME=$session/config
    mkdir -p "$XDG_CONFIG_HOME"
    printf '[kwin]\nWindow Resize=Alt+F8,none,Resize Window\n' >"$XDG_CONFIG_HOME/kglobalshortcutsrc"
    # kwin tells the X display only to the programs it starts: this one
    # writes it down and stays as long as the session, since kwin ends with
    # the program it started. (kwin starts it detached: its parent is gone.)
    printf '#!/bin/sh\necho "$DISPLAY" >"%s/display.new" && mv "%s/display.new" "%s/display"\nwhile [ -d "%s" ]; do sleep 1; done\n' \
      "$session" "$session" "$session" "$session" >"$session/tell_display"
    chmod +x "$session/tell_display"
    socket=wayland-tarvolo-$$
    # No screen locker: its greeter needs Qt's Wayland plugin, and a locked
    # session without one takes all input for good.
    start_on_bus "$session/bin/kwin_wayland" --virtual --xwayland --no-lockscreen --width "${monitor%x*}" --height "${monitor#*x}" \
      --socket "$socket" "$session/tell_display"
    xwayland_known() {
      [ -f "$session/bus" ] && [ -f "$session/display" ] && DISPLAY=$(cat "$session/display") && [ -n "$DISPLAY" ]
    }
    input=(env WAYLAND_DISPLAY="$socket" "$KWIN_INPUT")
    ready=wm_named
    export WM_NAME=kwin-wayland WM_RESIZE_BORDER=10 WM_RESIZE_TOP_INSIDE=6 WM_KEYBOARD_RESIZE=alt+F8
    # Plasma 6 keeps a window tiled when its tiling key is pressed again.
    kwin_version=$("$session/bin/kwin_wayland" --version 2>/dev/null | awk '$1 == "kwin" {print $2}')
    if [ "${kwin_version%%.*}" -ge 6 ] 2>/dev/null; then export WM_UNTILE=maximise; fi
    ;;
  *)
    echo "with_wayland: unknown compositor $compositor" >&2
    exit 2
    ;;
esac

await_start "$compositor" "$session_pid" "$log" xwayland_known
read -r compositor_pid DBUS_SESSION_BUS_ADDRESS <"$session/bus"
export DISPLAY DBUS_SESSION_BUS_ADDRESS
await_start "$compositor" "$session_pid" "$log" "$ready"

# The compositor's input: one process for the whole run (mutter ends its
# remote desktop session with the bus connection that made it). This script
# keeps both FIFOs open, so the command may open and close them.
export COMPOSITOR_INPUT=$session/run/input COMPOSITOR_ANSWERS=$session/run/answers
mkfifo "$COMPOSITOR_INPUT" "$COMPOSITOR_ANSWERS"
"${input[@]}" <"$COMPOSITOR_INPUT" >"$COMPOSITOR_ANSWERS" 2>>"$log" &
input_pid=$!
exec 3>"$COMPOSITOR_INPUT" 4<"$COMPOSITOR_ANSWERS"
if ! read -r -t 10 ready <&4 || [ "$ready" != ready ]; then
  echo "with_wayland: no input into $compositor; the log:" >&2
  cat "$log" >&2
  exit 1
fi

"$@" 3>&- 4<&-
