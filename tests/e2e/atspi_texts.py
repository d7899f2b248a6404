#!/usr/bin/python3
"""Prints the name of every accessible object under the windows of program ARGV[1] whose
title is ARGV[2], one per line, as a screen reader would find them; an object whose text is
not its name (a figure named "Time") gives its text on a line of its own after it."""
import sys

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    if node.name:
        print(node.name)
    try:
        text = node.queryText()
        shown = text.getText(0, text.characterCount)
        if shown and shown != node.name:
            print(shown)
    except NotImplementedError:
        pass
    for child in node:
        walk(child, depth + 1)


def main():
    program, title = sys.argv[1], sys.argv[2]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        windows = [w for w in app if w is not None and w.name == title]
        for window in windows:
            walk(window)
        return 0 if windows else 1
    return 1


sys.exit(main())
