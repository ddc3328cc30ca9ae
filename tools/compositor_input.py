#!/usr/bin/python3
"""Drives the pointer of the mutter that runs on this session bus, through
its remote desktop interface: the compositor's own pointer, which reaches
its frames and title bars, where XTest inside XWayland does not.

Reads command lines from standard input in the words of xdotool's command
chains (the part of them the window-manager runs use), carries out each line
in order and answers it with one line, "ok" or "error: ...":

    mousemove [--screen N] X Y   to X, Y in the compositor's pixels
    mousedown B | mouseup B      button B: 1 left, 2 middle, 3 right
    click [--repeat N] [--delay MS] B
    key [--delay MS] KEYS...     each a chord such as alt+F8 or Return
    keydown KEYS | keyup KEYS
    sleep SECONDS

Prints "ready" once the remote desktop session has started. The session
lasts as long as this process's bus connection, so one process serves a
whole run. Needs Debian's python3-dbus (hence /usr/bin/python3).
"""
import sys
import time

import dbus

# Linux input event codes of the buttons, by X button number.
BUTTONS = {1: 272, 2: 274, 3: 273}
# X keysyms of the keys the runs press, by xdotool's names.
KEYSYMS = {
    "alt": 0xFFE9, "super": 0xFFEB, "ctrl": 0xFFE3, "shift": 0xFFE1,
    "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20, "Tab": 0xFF09,
    "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
    **{f"F{n}": 0xFFBD + n for n in range(1, 13)},
}
COMMANDS = {"mousemove", "mousedown", "mouseup", "click", "key", "keydown", "keyup", "sleep"}


class Compositor:
    def __init__(self):
        bus = dbus.SessionBus()
        desktop = bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
        path = dbus.Interface(desktop, "org.gnome.Mutter.RemoteDesktop").CreateSession()
        self.session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                                      "org.gnome.Mutter.RemoteDesktop.Session")
        self.session.Start()
        self.x = self.y = None  # unknown until the first move
        self.held = set()

    def mousemove(self, x, y):
        # Relative moves are not accelerated, so they land exactly. With no
        # button held, a move far past the top-left corner first pins the
        # pointer to 0, 0, whatever moved it before; during a drag, the
        # position is the one this process left it at.
        if not self.held or self.x is None:
            self.session.NotifyPointerMotionRelative(-100000.0, -100000.0)
            self.x = self.y = 0
        self.session.NotifyPointerMotionRelative(float(x - self.x), float(y - self.y))
        self.x, self.y = x, y

    def button(self, number, pressed):
        self.session.NotifyPointerButton(BUTTONS[number], pressed)
        (self.held.add if pressed else self.held.discard)(number)

    def chord(self, chord, pressed):
        """Presses the keys of CHORD (alt+F8) in order, or lets them go in reverse."""
        keysyms = [KEYSYMS[name] for name in chord.split("+")]
        for keysym in keysyms if pressed else reversed(keysyms):
            self.session.NotifyKeyboardKeysym(dbus.UInt32(keysym), pressed)


def options(words, names):
    """Takes the leading --name value pairs of NAMES off WORDS."""
    found = {}
    while words and words[0].lstrip("-") in names:
        name = words.pop(0).lstrip("-")
        found[name] = words.pop(0)
    return found


def run(compositor, words):
    """Carries out one command chain."""
    while words:
        command = words.pop(0)
        if command == "mousemove":
            options(words, {"screen"})
            compositor.mousemove(int(words.pop(0)), int(words.pop(0)))
        elif command in ("mousedown", "mouseup"):
            compositor.button(int(words.pop(0)), command == "mousedown")
        elif command == "click":
            found = options(words, {"repeat", "delay"})
            number = int(words.pop(0))
            for i in range(int(found.get("repeat", 1))):
                if i:
                    time.sleep(int(found.get("delay", 12)) / 1000)
                compositor.button(number, True)
                compositor.button(number, False)
        elif command == "key":
            delay = int(options(words, {"delay"}).get("delay", 12))
            while words and words[0] not in COMMANDS:
                chord = words.pop(0)
                compositor.chord(chord, True)
                compositor.chord(chord, False)
                time.sleep(delay / 1000)
        elif command in ("keydown", "keyup"):
            compositor.chord(words.pop(0), command == "keydown")
        elif command == "sleep":
            time.sleep(float(words.pop(0)))
        else:
            raise ValueError(f"unknown command {command}")


def main():
    compositor = Compositor()
    print("ready", flush=True)
    for line in sys.stdin:
        try:
            run(compositor, line.split())
            print("ok", flush=True)
        except (ValueError, IndexError, KeyError, dbus.DBusException) as error:
            print(f"error: {error}", flush=True)


if __name__ == "__main__":
    main()
