#!/usr/bin/python3
"""Reads every text of a window from a picture of the screen: ARGV[1] the program, ARGV[2] the
window's title, ARGV[3] the screenshot (any format ImageMagick reads). For each label, button,
check box, option button and frame title the screen reader finds showing, the commonest colour
of its place is what lies behind the text and the pixel farthest from it the text's colour.
Prints each text with its contrast ratio (WCAG: 1 the same colour, 21 black on white) and
fails when one reads below 3:1, the least large or bold text needs, or none was found."""
import subprocess
import sys
from collections import Counter

import pyatspi

from atspi_windows import windows

ROLES = {"label", "push button", "check box", "radio button", "panel"}
# A check box's or option button's own box comes first on its line: its text follows it.
BOXED = {"check box", "radio button"}


def picture(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout
    return int(size[0]), int(size[1]), pixels


def luminance(rgb):
    def channel(v):
        s = v / 255
        return s / 12.92 if s <= 0.03928 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(shot, box):
    width, height, pixels = shot
    counts = Counter()
    for y in range(max(box[1], 0), min(box[1] + box[3], height)):
        row = y * width * 3
        for x in range(max(box[0], 0), min(box[0] + box[2], width)):
            i = row + x * 3
            counts[(pixels[i], pixels[i + 1], pixels[i + 2])] += 1
    if not counts:
        return 0
    back = counts.most_common(1)[0][0]
    return max(contrast(colour, back) for colour in counts)


def texts(node, depth=0):
    if node is None or depth > 20:
        return
    for child in node:
        if child is None:
            continue
        state = child.getState()
        if (child.getRoleName() in ROLES and child.name.strip()
                and state.contains(pyatspi.STATE_SHOWING)
                and state.contains(pyatspi.STATE_ENABLED)):
            yield child
        yield from texts(child, depth + 1)


def main():
    program, title, path = sys.argv[1:4]
    shot = picture(path)
    found, bad = 0, 0
    for window in windows(program, title):
        for node in texts(window):
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            box = [e.x, e.y, e.width, e.height]
            if node.getRoleName() in BOXED:
                box[0] += e.height
                box[2] -= e.height
            if node.getRoleName() == "panel":
                box[3] = min(e.height, 16)  # a frame's title runs along its top
            ratio = text_contrast(shot, box)
            found += 1
            bad += ratio < 3
            print(f"{ratio:5.2f} {node.getRoleName()}: {node.name}")
    if found == 0:
        print("no text found")
    return 1 if bad or not found else 0


sys.exit(main())
