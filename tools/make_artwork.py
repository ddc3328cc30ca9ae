#!/usr/bin/env python3
"""Draws the program's splash picture and icon with ImageMagick's convert.

splash.gif: 600 x 338, 50 frames of 120 ms (one pass lasts the 6 s splash),
looping, the first frame opaque over the whole picture. The frames fill a
small colour grid row by row and a bar along the bottom.
icon_<n>.png: the application icon at 16, 32, 48, 64 and 128 px, 32 bits.

Usage: tools/make_artwork.py [output folder, default src/app/resources]
"""
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 600, 338
FRAMES = 50
DELAY_CS = 12  # hundredths of a second per frame: 50 x 120 ms = 6000 ms
ICON_SIZES = (16, 32, 48, 64, 128)

BACKGROUND = "#1d3f5e"
ACCENT = "#f2a33a"
TEXT = "white"
# Box colours of the grid, by column: the diagram's likelihood colours.
GRID_COLOURS = ("#e03c31", "#f28c28", "#f7e14b", "#ffffff", "#9aa5ad")
GRID_ROWS = 19

FONT_CANDIDATES = (
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
)


def font():
    for path in FONT_CANDIDATES:
        if os.path.exists(path):
            return path
    return "DejaVu-Sans-Bold"


def convert(*args):
    subprocess.run(["convert", *args], check=True)


def grid_draws(filled_rows):
    """Rectangles of the first `filled_rows` rows of the grid at the right."""
    left, top, box_w, box_h, gap = 420, 42, 28, 11, 2
    draws = []
    for row in range(filled_rows):
        for column, colour in enumerate(GRID_COLOURS):
            x = left + column * (box_w + gap)
            y = top + row * (box_h + gap)
            draws += ["-fill", colour, "-draw", f"rectangle {x},{y} {x + box_w - 1},{y + box_h - 1}"]
    return draws


def splash_frame(index, path):
    progress = (index + 1) / FRAMES
    filled_rows = min(GRID_ROWS, round(progress * GRID_ROWS * 1.25))
    bar_right = 30 + round(540 * progress)
    convert(
        "-size", f"{WIDTH}x{HEIGHT}", f"xc:{BACKGROUND}",
        "-font", font(), "-fill", TEXT,
        "-pointsize", "54", "-annotate", "+30+110", "Kavelo",
        "-pointsize", "26", "-annotate", "+32+155", "HoNOS+ Tarvolo",
        "-fill", ACCENT, "-pointsize", "17", "-annotate", "+32+195", "Overzicht in elke zorgvraag",
        "-fill", TEXT, "-pointsize", "13", "-annotate", "+32+260", "Zorgvraagtypering ggz - voorbeeld",
        *grid_draws(filled_rows),
        "-fill", "#2f5f88", "-draw", "rectangle 30,300 570,309",
        "-fill", ACCENT, "-draw", f"rectangle 30,300 {bar_right},309",
        "+dither", "-colors", "32", path,
    )


def make_splash(folder, work):
    frames = []
    for index in range(FRAMES):
        path = os.path.join(work, f"frame{index:02d}.png")
        splash_frame(index, path)
        frames.append(path)
    convert("-delay", str(DELAY_CS), "-loop", "0", "-dispose", "none", *frames,
            "-layers", "OptimizeFrame", os.path.join(folder, "splash.gif"))


def make_icon(folder, work):
    big = os.path.join(work, "icon.png")
    draws = ["-fill", BACKGROUND, "-draw", "roundrectangle 8,8 247,247 48,48"]
    for row in range(3):
        for column, colour in enumerate(GRID_COLOURS[:3]):
            x, y = 132 + column * 34, 132 + row * 34
            draws += ["-fill", colour, "-draw", f"rectangle {x},{y} {x + 27},{y + 27}"]
    convert("-size", "256x256", "xc:none", *draws,
            "-font", font(), "-fill", TEXT, "-pointsize", "150", "-annotate", "+30+160", "K", big)
    for size in ICON_SIZES:
        convert(big, "-resize", f"{size}x{size}", f"PNG32:{os.path.join(folder, f'icon_{size}.png')}")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "app", "resources")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        make_splash(folder, work)
        make_icon(folder, work)


if __name__ == "__main__":
    main()
