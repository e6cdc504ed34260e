#pragma once

class QKeyEvent;
class QObject;
class QWidget;

namespace kestrio {

// Return, Enter and Space act once per press, as Qt's buttons do: the repeats of a held
// key press, open, choose or toggle nothing. The arrows and typed text keep repeating.

// Return, Enter or Space.
bool isActivationKey(int key);

// Whether the widget types the key as text, so that its repeats are typing: Space in an
// editable line edit, spin box or combo box; Return, Enter and Space in an editable text
// edit.
bool typesAsText(const QWidget *widget, int key);

// For an event filter, given a press that repeats a held key (or the shortcut check sent
// before that press): true when the receiver is a widget that must not get it, Return,
// Enter or Space that it does not type as text. The press is accepted, so that no parent
// gets it either. The shortcut check is kept from the widget too, since Qt's opened
// drop-down list chooses on it, but left unaccepted: a shortcut on the key still runs.
bool keepRepeatedActivationFrom(QObject *receiver, QKeyEvent *event);

// For a key handler of our own that acts on Return, Enter or Space: a repeat of one is
// accepted, so that no parent acts on it either, and true tells the handler to stop.
bool dropRepeatedActivation(QKeyEvent *event);

// For a widget whose own (Qt's) handler acts on every press (a list's Return, an opened
// list's or menu's choice, a line edit's returnPressed): the widget and the widgets inside
// it now get no repeated activation.
void dropRepeatedActivations(QWidget *widget);

} // namespace kestrio
