#!/usr/bin/python3
"""Prints "X Y", the middle on the screen of an object in the window of program ARGV[1] whose
title is ARGV[2]. The object is named by ARGV[3:], each "NAME" or "ROLE:NAME" (a role as
AT-SPI names it, such as "push button"): the first is looked for in the whole window, each
later one in the group that holds the one before, so "radio button:Pelmo" "Change" is the
Change button beside the choice Pelmo, whichever other Change buttons the window has."""
import sys

import pyatspi

from atspi_windows import windows


def matches(node, wanted):
    role, _, name = wanted.rpartition(":")
    # A control on a page not shown yet has no place on the screen to click.
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    return node.name == name and (not role or node.getRoleName() == role) and showing


def find(node, wanted, depth=0):
    if node is None or depth > 20:
        return None
    for child in node:
        if child is None:
            continue
        if matches(child, wanted):
            return child
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def main():
    program, title, path = sys.argv[1], sys.argv[2], sys.argv[3:]
    for window in windows(program, title):
        group, node = window, None
        for wanted in path:
            node = find(group, wanted)
            if node is None:
                return 1
            group = node.parent
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
        return 0
    return 1


sys.exit(main())
