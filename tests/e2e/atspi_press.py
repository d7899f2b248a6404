#!/usr/bin/python3
"""Does the action ARGV[4] (default "Press") of the first showing object named ARGV[3] in the
windows of program ARGV[1] whose title is ARGV[2], as a screen reader's user would; exit
status 1 when there is no such object or action."""
import sys

import pyatspi


def find(node, name, depth=0):
    if node is None or depth > 20:
        return None
    for child in node:
        if child is None:
            continue
        if child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    program, title, name = sys.argv[1:4]
    action = sys.argv[4] if len(sys.argv) > 4 else "Press"
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != program:
            continue
        for window in app:
            if window is None or window.name != title:
                continue
            node = find(window, name)
            if node is None:
                continue
            actions = node.queryAction()
            for i in range(actions.nActions):
                if actions.getName(i) == action:
                    return 0 if actions.doAction(i) else 1
    return 1


sys.exit(main())
