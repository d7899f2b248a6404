#!/usr/bin/python3
"""Starts the autostart entry ARGV[1] (a file name such as "pelmo.desktop") as a desktop does
at log-in, and prints the started program's pid: the first folder of $XDG_CONFIG_HOME/autostart
and $XDG_CONFIG_DIRS/autostart that has the name holds the entry; Hidden, OnlyShowIn,
NotShowIn and TryExec may keep it from starting; Exec is split by the Desktop Entry quoting
rules, with its field codes dropped, and run without a shell. Exit code 1 when it does not
start, 2 when its Exec line breaks the rules."""
import os
import shutil
import subprocess
import sys


def folders():
    home = os.environ.get("XDG_CONFIG_HOME") or os.path.expanduser("~/.config")
    dirs = os.environ.get("XDG_CONFIG_DIRS") or "/etc/xdg"
    return [home] + [d for d in dirs.split(":") if d]


def entry_values(path):
    values, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line.strip()
                continue
            if group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                values.setdefault(key.strip(), value.strip())
    return values


def unescape_string(value):
    out, i = [], 0
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in escapes:
            out.append(escapes[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def split_exec(command):
    """The arguments of an Exec value already unescaped as a string; None when it is broken."""
    args, word, quoted, started, i = [], [], False, False, 0
    while i < len(command):
        c = command[i]
        if quoted:
            if c == "\\" and i + 1 < len(command) and command[i + 1] in '"`$\\':
                word.append(command[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            elif c in '"`$\\':
                return None
            else:
                word.append(c)
        elif c == '"':
            quoted, started = True, True
        elif c == " ":
            if started:
                args.append("".join(word))
            word, started = [], False
        elif c in "\t\n'\\><~|&;$*?#()`":
            return None
        else:
            word.append(c)
            started = True
        i += 1
    if quoted:
        return None
    if started:
        args.append("".join(word))
    return args


def drop_field_codes(args):
    out = []
    for arg in args:
        if len(arg) == 2 and arg[0] == "%" and arg[1] != "%":
            continue  # a file, address or icon to pass: autostart has none
        out.append(arg.replace("%%", "%"))
    return out


def shown_here(values):
    desktops = set(filter(None, os.environ.get("XDG_CURRENT_DESKTOP", "").split(":")))
    only = set(filter(None, values.get("OnlyShowIn", "").split(";")))
    never = set(filter(None, values.get("NotShowIn", "").split(";")))
    return (not only or only & desktops) and not never & desktops


def main():
    name = sys.argv[1]
    path = next((os.path.join(d, "autostart", name) for d in folders()
                 if os.path.isfile(os.path.join(d, "autostart", name))), None)
    if path is None:
        return 1
    values = entry_values(path)
    if values.get("Type", "Application") != "Application" or values.get("Hidden") == "true":
        return 1
    if not shown_here(values):
        return 1
    try_exec = values.get("TryExec")
    if try_exec and not shutil.which(try_exec):
        return 1
    args = split_exec(unescape_string(values.get("Exec", "")))
    if not args:
        return 2
    args = drop_field_codes(args)
    program = args[0] if "/" in args[0] else shutil.which(args[0])
    if program is None:
        return 1
    # Its output goes elsewhere, so whoever reads the pid is not kept waiting for its end.
    started = subprocess.Popen([program] + args[1:], cwd=values.get("Path") or None,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    print(started.pid)
    return 0


sys.exit(main())
