#!/usr/bin/python3
"""What a screen reader sees of a program over the accessibility bus.

  screen_reader.py listen      registers for focus changes, as every screen reader does,
                               prints {"event": "listening"} once the registry has the
                               registration, then one line per object that takes the keys
                               (role, name, description, states, where it is on screen,
                               whether it is reachable from the application) and one per
                               other event it hears of (OTHER_EVENTS: its type, detail, the
                               text it carries, role, name, description, value); an
                               object named anew with a text that starts with MARK is the
                               test's mark, printed as {"event": "mark", "data": the name};
                               ends when its standard input closes.
  screen_reader.py register    registers for focus changes and asks nothing, as a screen
                               reader that runs before the program starts; prints
                               {"event": "listening"}; ends when its standard input closes.
  screen_reader.py tree PID    prints the accessible objects of the program with that
                               process id that show on screen, one JSON array, or
                               {"error": text} when the program did not answer.
  screen_reader.py serve PID   the same, one line for each line read from its standard
                               input, until it closes: a reader that looks again and again
                               starts only once. Only for a line "whole" are all names and
                               descriptions read; else those of the objects that take the
                               keys and of the controls. A line "ask PATH" asks about the
                               program's object at that path instead, as a reader that
                               comes back to an object it was told of: its role, name,
                               states, its parent's path, its index there and the path of
                               the parent's child at that index.

A record about an object that was gone before the reader asked has "gone": true; one whose
questions the program left unanswered has "unanswered": the error. Neither is a record of
an object that told nothing.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# A program on a loaded machine answers late, seconds late under a sanitizer: libatspi's
# default of 800 ms would take a late answer for none. A program that does not answer at
# all still ends the wait, and says so.
ANSWER_TIMEOUT_MS = 60000
# The test's marks (ScreenReader::waitUntilHeardAll): the reader has heard all the program
# told it before one once it hears the mark.
MARK = "kestrio-screen-reader-mark "

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
COMPONENT = "org.a11y.atspi.Component"
VALUE = "org.a11y.atspi.Value"
PROPERTIES = "org.freedesktop.DBus.Properties"
NULL_PATH = "/org/a11y/atspi/null"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")


def emit(record):
    print(json.dumps(record), flush=True)


class Unanswered(Exception):
    """The program did not answer a question: it took longer than ANSWER_TIMEOUT_MS, or it
    left the bus."""


# The answer about an object the program no longer has.
GONE = object()


class Questions:
    """Questions to a program over the accessibility bus, those of one round sent at once:
    the program answers them one after another without waiting for the reader between
    them, where asking one at a time costs a round trip through the bus each, thousands
    for one look at a window."""

    # In flight at once, far below the bus's limit of replies a connection waits for.
    WINDOW = 1000

    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, ANSWER_TIMEOUT_MS,
                                    None).unpack()[0]
        self._connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        # The answers are taken in a loop of their own: the events the listener is told of
        # wait, in their order, until it has finished with the one before.
        self._context = GLib.MainContext()

    def ask(self, questions):
        """Answers to (bus name, path, interface, method, arguments) in their order: each
        the answer's values, GONE, or Unanswered."""
        answers = [None] * len(questions)
        progress = {"sent": 0, "waiting": 0}

        def send():
            while progress["waiting"] < self.WINDOW and progress["sent"] < len(questions):
                at = progress["sent"]
                progress["sent"] += 1
                progress["waiting"] += 1
                bus, path, interface, method, arguments = questions[at]
                self._connection.call(bus, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE,
                                      ANSWER_TIMEOUT_MS, None, answered, at)

        def answered(connection, result, at):
            progress["waiting"] -= 1
            try:
                answers[at] = connection.call_finish(result).unpack()
            except GLib.Error as error:
                answers[at] = GONE if is_gone(error) else Unanswered(error.message)
            send()

        self._context.push_thread_default()
        try:
            send()
            while progress["waiting"]:
                self._context.iteration(True)
        finally:
            self._context.pop_thread_default()
        return answers

    def ask_all(self, questions):
        """As ask; raises Unanswered when any was not answered."""
        answers = self.ask(questions)
        unanswered(answers)
        return answers


def unanswered(answers):
    """Raises the first Unanswered among the answers."""
    for answer in answers:
        if isinstance(answer, Unanswered):
            raise answer


def is_gone(error):
    # Qt answers so about a path whose object it no longer has.
    return any(error.matches(Gio.DBusError.quark(), code) for code in (
        Gio.DBusError.UNKNOWN_OBJECT, Gio.DBusError.UNKNOWN_INTERFACE, Gio.DBusError.UNKNOWN_METHOD))


def method(ref, name, arguments=None, interface=ACCESSIBLE):
    return (ref[0], ref[1], interface, name, arguments)


def prop(ref, name, interface=ACCESSIBLE):
    return (ref[0], ref[1], PROPERTIES, "Get", GLib.Variant("(ss)", (interface, name)))


def role_name(number):
    try:
        return Atspi.role_get_name(Atspi.Role(number))
    except ValueError:
        return "unknown"


def state_names(words):
    names = []
    for word_index, word in enumerate(words):
        for bit in range(32):
            if word & (1 << bit):
                try:
                    names.append(pyatspi.stateToString(pyatspi.StateType(bit + 32 * word_index)))
                except ValueError:
                    pass
    return sorted(names)


def ref_of(accessible):
    return (accessible.app.bus_name, accessible.path)


class Listener:
    """Hears what the program tells and asks it about the objects it told of. The events
    that come together (a key's focus change, the caret and selection that follow) are asked
    about together, in as few rounds as the answers allow, and reported in their order."""

    def __init__(self):
        self._questions = Questions()
        self._waiting = []
        # Where each object lay in its parent as last answered. The chain of parents a focus
        # change is checked along is asked all at once from here, and each answer taken as
        # long as it is what the answer before it said.
        self._places = {}

    def on_focus(self, event):
        if event.detail1:
            self._queue({"event": "focus", "role": "", "name": "", "description": "", "states": [],
                         "reachable": False}, ref_of(event.source))

    def on_other(self, event):
        record = {"event": event.type, "detail1": event.detail1}
        if isinstance(event.any_data, str):
            record["data"] = event.any_data
        self._queue(record, ref_of(event.source))

    def _queue(self, record, ref):
        if not self._waiting:
            # Once the events the bus has handed over so far are queued.
            GLib.idle_add(self._report)
        self._waiting.append((record, ref))

    def _report(self):
        batch, self._waiting = self._waiting, []
        self._ask_about(batch)
        for record, _ref in batch:
            if record["event"] == NAME_CHANGE and record.get("name", "").startswith(MARK):
                emit({"event": "mark", "data": record["name"]})
            else:
                emit(record)
        return False

    def _ask_about(self, batch):
        questions = []
        for record, ref in batch:
            questions += [method(ref, "GetRole"), prop(ref, "Name"), prop(ref, "Description")]
            if record["event"] == "focus":
                questions += [method(ref, "GetState"), prop(ref, "Parent"), method(ref, "GetIndexInParent")]
            else:
                questions.append(method(ref, "GetInterfaces"))
        answers = iter(self._questions.ask(questions))
        with_value = []
        focused = []
        placed = []
        for record, ref in batch:
            record["id"] = ref[1]
            mine = [next(answers) for _ in range(6 if record["event"] == "focus" else 4)]
            try:
                unanswered(mine)
            except Unanswered as error:
                record["unanswered"] = str(error)
                continue
            if GONE in mine:
                # Gone before the reader got to it, as a screen reader meets it too.
                record["gone"] = True
                continue
            role, name, description = mine[:3]
            record.update({"role": role_name(role[0]), "name": name[0] or "", "description": description[0] or ""})
            if record["event"] == "focus":
                state, parent, index = mine[3:]
                record["states"] = state_names(state[0])
                focused.append(Chain(record, ref, tuple(parent[0]), index[0]))
                placed.append((record, ref))
            elif VALUE in mine[3][0]:
                with_value.append((record, ref))
        for (record, ref), value in zip(with_value, self._questions.ask(
                [prop(ref, "CurrentValue", VALUE) for record, ref in with_value])):
            if isinstance(value, Unanswered):
                record["unanswered"] = str(value)
            elif value is GONE:
                record["gone"] = True
            else:
                record["value"] = value[0]
        # Where it is on screen, which tells a reader whether an object that took the keys is
        # the one it is on, made anew. One that has no place answers with none.
        questions = [method(ref, "GetExtents", GLib.Variant("(u)", (0,)), COMPONENT) for _record, ref in placed]
        for (record, _ref), extents in zip(placed, self._questions.ask(questions)):
            if isinstance(extents, tuple):
                record["extents"] = list(extents[0])
        self._check_reachable(focused)

    def _check_reachable(self, chains):
        """Whether the reader finds each object again from the application down, each parent
        listing it among its children: a reader that reads the object in its place (where it
        lies in the window, what surrounds it) finds nothing of one that is not."""
        for _ in range(100):
            chains = [chain for chain in chains if not chain.ended()]
            if not chains:
                return
            questions = []
            for chain in chains:
                chain.levels = self._presumed_levels(chain)
                for _node, parent, index in chain.levels:
                    questions += [method(parent, "GetChildAtIndex", GLib.Variant("(i)", (index,))),
                                  method(parent, "GetRole"), prop(parent, "Parent"), method(parent, "GetIndexInParent")]
            answers = iter(self._questions.ask(questions))
            for chain in chains:
                mine = [[next(answers) for _ in range(4)] for _level in chain.levels]
                for level, (child, role, grandparent, index) in zip(chain.levels, mine):
                    # A level presumed from earlier answers that the fresh ones contradict.
                    if level != (chain.node, chain.parent, chain.index):
                        break
                    try:
                        unanswered((child, role, grandparent, index))
                    except Unanswered as error:
                        chain.record["unanswered"] = str(error)
                        chain.end(False)
                        break
                    if GONE in (child, role, grandparent, index) or child[0][1] != chain.node:
                        chain.end(False)
                        break
                    self._places[chain.parent[1]] = (tuple(grandparent[0]), index[0])
                    if role[0] == int(pyatspi.ROLE_APPLICATION):
                        chain.end(True)
                        break
                    chain.climb(tuple(grandparent[0]), index[0])
                    if chain.ended():
                        break
        for chain in chains:
            chain.end(False)

    def _presumed_levels(self, chain):
        """The level the chain has reached, then the levels above it as the program last
        answered about them: all asked in one round."""
        levels = [(chain.node, chain.parent, chain.index)]
        seen = {chain.node}
        while len(levels) < 100:
            _node, parent, _index = levels[-1]
            place = self._places.get(parent[1])
            if place is None or parent[1] in seen:
                break
            seen.add(parent[1])
            grandparent, index = place
            # Above the program's own objects (the registry's desktop) nothing is presumed.
            if grandparent[0] != parent[0] or grandparent[1] == NULL_PATH or index < 0:
                break
            levels.append((parent[1], grandparent, index))
        return levels


class Chain:
    """A focus change's object checked up its parents: the level reached, the object there
    with its parent and its index in it as the program answered."""

    def __init__(self, record, ref, parent, index):
        self.record = record
        self.node = ref[1]
        self.levels = []
        self._reachable = None
        self.climb(parent, index, node=ref[1])

    def climb(self, parent, index, node=None):
        self.node = node if node is not None else self.parent[1]
        self.parent, self.index = parent, index
        if parent[1] == NULL_PATH or index < 0:
            self.end(False)

    def end(self, reachable):
        if self._reachable is None:
            self._reachable = reachable
            self.record["reachable"] = reachable

    def ended(self):
        return self._reachable is not None


# What a screen reader hears of besides the keys moving: names, descriptions and values that
# change, states that turn on or off (checked, expanded, pressed, selected, showing), the caret
# and selection of a text, and what a program announces.
NAME_CHANGE = "object:property-change:accessible-name"
OTHER_EVENTS = (
    NAME_CHANGE,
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


def run_until_input_closes():
    def on_input(_source, _condition):
        pyatspi.Registry.stop()
        return False

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, on_input)
    emit({"event": "listening"})
    # Without pyatspi's idle that sleeps 10 ms a round to let other Python threads run: there
    # are none, and the loop then sleeps until something comes.
    pyatspi.Registry.start(gil=False)


def listen():
    # What libatspi asks by itself waits as long as the listener's own questions.
    Atspi.set_timeout(ANSWER_TIMEOUT_MS, ANSWER_TIMEOUT_MS)
    listener = Listener()
    pyatspi.Registry.registerEventListener(listener.on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(listener.on_other, *OTHER_EVENTS)
    run_until_input_closes()


def register():
    Atspi.set_timeout(ANSWER_TIMEOUT_MS, ANSWER_TIMEOUT_MS)
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    run_until_input_closes()


def application_of(questions, pid):
    (applications,) = questions.ask_all([method(REGISTRY, "GetChildren")])
    if applications is GONE:
        return None
    applications = [tuple(application) for application in applications[0]]
    pids = questions.ask_all([("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "GetConnectionUnixProcessID", GLib.Variant("(s)", (application[0],)))
                          for application in applications])
    for application, answer in zip(applications, pids):
        if answer is not GONE and answer[0] == pid:
            return application
    return None


# Roles of the objects a reader's user acts on, whose names the reader reads out even where
# they do not take the keys (ScreenReader::faultsOf). An object read without its name reads
# as nameless there: a role missing here fails a check, it does not pass one.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "link", "page tab", "menu item"}


def objects_on_screen(questions, application, whole=False):
    """The objects that show on screen from the application down, a round of questions for
    each level of the tree: path, role, states; the name of one that takes the keys or is a
    control; the actions of one that takes the keys as a label (whether it acts). `whole`:
    every object's name and description too."""
    objects = []
    level = [(application, [])]
    for _depth in range(81):
        if not level or len(objects) > 20000:
            break
        answers = questions.ask_all([question for ref, _path in level for question in (
            method(ref, "GetState"), method(ref, "GetRole"), method(ref, "GetChildren"))])
        next_level = []
        for at, (ref, path) in enumerate(level):
            state, role, children = answers[3 * at:3 * at + 3]
            # Gone while the reader looked: no longer on screen.
            if GONE in (state, role, children):
                continue
            states = state_names(state[0])
            if path and "showing" not in states:
                continue
            objects.append({"path": path, "role": role_name(role[0]), "states": states, "ref": ref})
            next_level += [(tuple(child), path + [index]) for index, child in enumerate(children[0])
                           if child[1] != NULL_PATH]
        level = next_level
    named = [o for o in objects if whole or o["role"] in CONTROL_ROLES or "focusable" in o["states"]
             or "focused" in o["states"]]
    described = named if whole else []
    labels = [o for o in named if o["role"] == "label" and "focusable" in o["states"]]
    answers = iter(questions.ask_all([prop(o["ref"], "Name") for o in named]
                                     + [prop(o["ref"], "Description") for o in described]
                                     + [method(o["ref"], "GetActions", interface=ACTION) for o in labels]))
    for key, some, read in (("name", named, lambda answer: answer[0] or ""),
                            ("description", described, lambda answer: answer[0] or ""),
                            ("actions", labels, lambda answer: [action[0] for action in answer[0]])):
        for o in some:
            answer = next(answers)
            if answer is GONE:
                o["gone"] = True
            else:
                o[key] = read(answer)
    objects = [o for o in objects if not o.pop("gone", False)]
    for o in objects:
        del o["ref"]
    objects.sort(key=lambda o: o["path"])
    return objects


class Looker:
    def __init__(self, pid):
        self._pid = pid
        self._questions = Questions()
        self._application = None

    def ask(self, path):
        try:
            if self._application is None:
                self._application = application_of(self._questions, self._pid)
            if self._application is None:
                return {"error": "the program is not registered"}
            ref = (self._application[0], path)
            answers = self._questions.ask_all([method(ref, "GetRole"), prop(ref, "Name"), method(ref, "GetState"),
                                               prop(ref, "Parent"), method(ref, "GetIndexInParent")])
            if GONE in answers:
                return {"gone": True}
            role, name, state, parent, index = answers
            record = {"role": role_name(role[0]), "name": name[0] or "", "states": state_names(state[0]),
                      "parent": parent[0][1], "index": index[0], "atIndex": None}
            if index[0] >= 0 and parent[0][1] != NULL_PATH:
                (child,) = self._questions.ask_all(
                    [method(tuple(parent[0]), "GetChildAtIndex", GLib.Variant("(i)", (index[0],)))])
                record["atIndex"] = None if child is GONE else child[0][1]
            return record
        except Unanswered as error:
            return {"error": str(error)}

    def look(self, whole=False):
        try:
            if self._application is None:
                self._application = application_of(self._questions, self._pid)
            if self._application is None:
                return []
            return objects_on_screen(self._questions, self._application, whole)
        except Unanswered as error:
            return {"error": str(error)}


def tree(pid):
    emit(Looker(pid).look(whole=True))


def serve(pid):
    looker = Looker(pid)
    for line in sys.stdin:
        words = line.split()
        if len(words) == 2 and words[0] == "ask":
            emit(looker.ask(words[1]))
        else:
            emit(looker.look(whole=line.strip() == "whole"))


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "listen":
        listen()
    elif len(sys.argv) == 2 and sys.argv[1] == "register":
        register()
    elif len(sys.argv) == 3 and sys.argv[1] == "tree":
        tree(int(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "serve":
        serve(int(sys.argv[2]))
    else:
        sys.exit(__doc__)
