#!/usr/bin/python3
"""What a screen reader sees of a program over the accessibility bus.

  screen_reader.py listen      registers for focus changes, as every screen reader does,
                               prints {"event": "listening"} once the registry has the
                               registration, then one line per object that takes the keys
                               (role, name, description, whether it is reachable from
                               the application) and one per other event it hears of
                               (OTHER_EVENTS: its type, detail, role, name, description,
                               value);
                               ends when its standard input closes.
  screen_reader.py tree PID    prints the accessible objects of the program with that
                               process id that show on screen, one JSON array.
  screen_reader.py serve PID   the same, one line for each line read from its standard
                               input, until it closes: a reader that looks again and again
                               starts only once.
"""
import json
import sys

import pyatspi
from gi.repository import Atspi, GLib


def emit(record):
    print(json.dumps(record), flush=True)


def reachable(accessible):
    """Whether the reader finds the object again from the application down, each parent
    listing it among its children: a reader that reads the object in its place (where it
    lies in the window, what surrounds it) finds nothing of one that is not."""
    node = accessible
    for _ in range(100):
        parent = node.parent
        if parent is None:
            return False
        index = node.getIndexInParent()
        if index < 0 or index >= parent.childCount or parent.getChildAtIndex(index) != node:
            return False
        if parent.getRole() == pyatspi.ROLE_APPLICATION:
            return True
        node = parent
    return False


# What a screen reader hears of besides the keys moving: names, descriptions and values that
# change, states that turn on or off (checked, expanded, pressed, selected, showing), the caret
# and selection of a text, and what a program announces.
OTHER_EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:state-changed:checked",
    "object:state-changed:expanded",
    "object:state-changed:pressed",
    "object:state-changed:selected",
    "object:state-changed:showing",
    "object:text-caret-moved",
    "object:text-selection-changed",
    "object:announcement",
)


def value_of(accessible):
    try:
        return accessible.queryValue().currentValue
    except (NotImplementedError, GLib.Error):
        return None


def listen():
    def on_focus(event):
        if not event.detail1:
            return
        try:
            emit({"event": "focus", "role": event.source.getRoleName(), "name": event.source.name or "",
                  "description": event.source.description or "", "reachable": reachable(event.source)})
        except GLib.Error:
            # Gone before the reader got to it, as a screen reader meets it too.
            emit({"event": "focus", "role": "", "name": "", "description": "", "reachable": False})

    def on_other(event):
        record = {"event": event.type, "detail1": event.detail1}
        if isinstance(event.any_data, str):
            record["data"] = event.any_data
        try:
            record["role"] = event.source.getRoleName()
            record["name"] = event.source.name or ""
            record["description"] = event.source.description or ""
            value = value_of(event.source)
            if value is not None:
                record["value"] = value
        except GLib.Error:
            record["gone"] = True
        emit(record)

    def on_input(_source, _condition):
        pyatspi.Registry.stop()
        return False

    # A reader's questions to a program that is busy (sanitized, beside other work) take longer
    # than libatspi's default of 0.8 s; a question given up is a focus event without a name.
    Atspi.set_timeout(10000, 15000)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_other, *OTHER_EVENTS)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, on_input)
    emit({"event": "listening"})
    pyatspi.Registry.start()


def tree(pid):
    emit(objects_on_screen(pid))


def serve(pid):
    for _ in sys.stdin:
        emit(objects_on_screen(pid))


def objects_on_screen(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    application = None
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        if candidate is not None and candidate.get_process_id() == pid:
            application = candidate
    if application is None:
        return []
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
    return objects


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "listen":
        listen()
    elif len(sys.argv) == 3 and sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "serve":
        serve(int(sys.argv[2]))
    else:
        sys.exit(__doc__)
