#!/usr/bin/python3
"""Listens to what program ARGV[1] tells the accessibility bus of changed texts and values,
until the object named ARGV[2] has told ARGV[3] new texts (or ARGV[4] seconds, default 60,
have passed), and prints each change as "NAME<tab>EVENT<tab>TEXT", one a line."""
import sys

import pyatspi
from gi.repository import GLib

program, watched, wanted = sys.argv[1], sys.argv[2], int(sys.argv[3])
bound = int(sys.argv[4]) if len(sys.argv) > 4 else 60
seen = []


def on_change(event):
    source = event.source
    try:
        if source is None or source.getApplication().name != program:
            return
        name = source.name
    except Exception:  # an object gone meanwhile
        return
    seen.append((name, event.type, str(event.any_data)))
    inserted = [s for s in seen if s[0] == watched and s[1].endswith(":insert")]
    if len(inserted) >= wanted:
        pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(
    on_change, "object:text-changed", "object:property-change:accessible-value")
GLib.timeout_add_seconds(bound, pyatspi.Registry.stop)
# Listening from now on: the caller starts the changes once this line is out.
print("listening", flush=True)
pyatspi.Registry.start()
for name, kind, data in seen:
    print("\t".join([name, kind, data.replace("\t", " ")]))
