#!/usr/bin/python3
"""Prints the accessible tree under the windows of program ARGV[1] whose title is ARGV[2] (all
its windows when ARGV[2] is missing), one object a line, as a screen reader finds it:
depth, role, name, text, value, description and whether it is focusable and focused, separated
by tabs ("-" for what the object does not have)."""
import sys

import pyatspi


def text_of(node):
    try:
        t = node.queryText()
    except NotImplementedError:
        return "-"
    return t.getText(0, t.characterCount)


def value_of(node):
    try:
        return "%g" % node.queryValue().currentValue
    except NotImplementedError:
        return "-"


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    states = node.getState()
    flat = lambda s: (s or "").replace("\t", " ").replace("\n", " ")
    print("\t".join([
        str(depth), node.getRoleName(), flat(node.name), flat(text_of(node)),
        value_of(node), flat(node.description),
        "focusable" if states.contains(pyatspi.STATE_FOCUSABLE) else "-",
        "focused" if states.contains(pyatspi.STATE_FOCUSED) else "-",
    ]))
    for child in node:
        walk(child, depth + 1)


def main():
    program = sys.argv[1]
    title = sys.argv[2] if len(sys.argv) > 2 else None
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        windows = [w for w in app if w is not None and (title is None or w.name == title)]
        for window in windows:
            walk(window)
        return 0 if windows else 1
    return 1


sys.exit(main())
