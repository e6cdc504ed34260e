#pragma once

#include <QEvent>

#include <optional>

class QKeyEvent;
class QObject;
class QWidget;

namespace kestrio {

// Decides, before anything else in the program sees a key event, whether it may act.
//
// Return, Enter and Space act once per press, as Qt's buttons do: a repeat of a held one
// presses, opens, chooses or toggles nothing, unless the widget it goes to types it as
// text (Space in an editable line edit, spin box or combo box; all three in an editable
// text edit). The arrows, typing and shortcuts keep repeating.
//
// A repeat is told from the events as the window system hands them to a window, since
// that is the only moment they can be told apart. X sends a held key's repeat as a release
// and a press of the same time; Qt marks the pair only when it finds the press already
// queued behind the release, which a busy program often has not read yet. A press of the
// key just released, with that release's time, is a repeat all the same. Nothing later
// can tell: a screen reader's bridge takes every key from the window system, asks the
// reader whether it wants it and posts the program a copy without a time.
//
// And while an in-window dialog is open, a key addressed to a control it covers acts on
// nothing, whoever sent it and whenever it was pressed; only a back request goes on, to
// close the topmost dialog.
class KeyStrokeGate {
public:
    // True when the event must not be delivered: a press is then accepted, so that the
    // window system learns it was taken; the shortcut check before a press is left
    // unaccepted, so that a shortcut on the key still runs.
    bool holdsBack(QObject *receiver, QKeyEvent *event);

    // Return, Enter or Space.
    static bool isActivationKey(int key);
    // Whether the widget types the key as text, so that its repeats are typing.
    static bool typesAsText(const QWidget *widget, const QKeyEvent *event);
    // For a text edit whose Return (without Shift) acts, a commit, instead of typing.
    static void setReturnActs(QWidget *textEdit);

private:
    bool isRepeat(QObject *receiver, const QKeyEvent *event);

    struct Stroke {
        QEvent::Type type;
        int key;
        quint64 timestamp;
    };
    // The last press or release a window had from the window system.
    std::optional<Stroke> m_last;
};

} // namespace kestrio
