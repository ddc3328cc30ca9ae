# Shared steps of the scripts that start a window manager for a command
# (with_wm.sh, with_wayland.sh). Source it.

# The window manager has taken the screen once it names itself on the root
# window, with a window of its own that names itself too.
wm_named() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

# ... and has said what part of the screen windows get (_NET_WORKAREA):
# icewm names itself first and a program started in between is centred on
# the whole screen. (kwin_wayland never says: its windows get the whole
# screen.)
wm_ready() { wm_named && xprop -root _NET_WORKAREA 2>/dev/null | grep -q "="; }

# await_start NAME PID LOG CONDITION: waits up to 30 s until the command
# CONDITION succeeds. Exits with what NAME wrote to LOG when it does not
# get there or its process PID ends first.
await_start() {
  local deadline=$((SECONDS + 30))
  until $4; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$2" 2>/dev/null; then
      echo "$(basename "$0"): $1 did not start; it wrote:" >&2
      cat "$3" >&2
      exit 1
    fi
    sleep 0.1
  done
}
