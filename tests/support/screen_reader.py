#!/usr/bin/python3
"""What a screen reader sees of a program over the accessibility bus.

  screen_reader.py listen      registers for focus changes, as every screen reader does,
                               prints {"event": "listening"} once the registry has the
                               registration, then one line per object that takes the keys;
                               ends when its standard input closes.
  screen_reader.py tree PID    prints the accessible objects of the program with that
                               process id that show on screen, one JSON array.
"""
import json
import sys

import pyatspi
from gi.repository import GLib


def emit(record):
    print(json.dumps(record), flush=True)


def listen():
    def on_focus(event):
        if not event.detail1:
            return
        try:
            emit({"event": "focus", "role": event.source.getRoleName(), "name": event.source.name or ""})
        except GLib.Error:
            # Gone before the reader got to it, as a screen reader meets it too.
            emit({"event": "focus", "role": "", "name": ""})

    def on_input(_source, _condition):
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, on_input)
    emit({"event": "listening"})
    pyatspi.Registry.start()


def tree(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    application = None
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        if candidate is not None and candidate.get_process_id() == pid:
            application = candidate
    if application is None:
        emit([])
        return
    objects = []

    def walk(accessible, path, depth):
        if accessible is None or depth > 80 or len(objects) > 20000:
            return
        states = accessible.getState()
        if path and not states.contains(pyatspi.STATE_SHOWING):
            return
        actions = []
        try:
            action = accessible.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            pass
        objects.append({
            "path": path,
            "role": accessible.getRoleName(),
            "name": accessible.name or "",
            "description": accessible.description or "",
            "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
            "actions": actions,
        })
        for index in range(accessible.childCount):
            walk(accessible.getChildAtIndex(index), path + [index], depth + 1)

    walk(application, [], 0)
    emit(objects)


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "listen":
        listen()
    elif len(sys.argv) == 3 and sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    else:
        sys.exit(__doc__)
