"""The windows of a program that bear a title, as the accessibility bus lists them."""
import pyatspi


def windows(program, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == program:
            yield from (w for w in app if w is not None and w.name == title)
