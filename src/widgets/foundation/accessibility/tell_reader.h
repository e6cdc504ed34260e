#pragma once

#include <QAccessible>

#include <functional>

class QObject;
class QWidget;

namespace kestrio {

// What a screen reader is told, sent from here alone. Qt tells a reader of what it sees
// itself: a widget that takes the keys, a name that is set, a widget shown or hidden. The
// controls call these for what Qt cannot see: a part of a control that has the keys (a row,
// a row's button, a side of a switch, the entry a drop-down shows), a state that a control
// drawn by the program changes, a description that changes. Nothing is sent while no
// reader listens.
class TellReader {
public:
    // The keys are on `object` (on its child `child`, counted as its accessible counts
    // them): the reader moves there and reads it whole.
    static void keysOn(QObject *object, int child = -1);
    static void keysOn(QAccessibleInterface *part);
    // Runs `tell` once Qt has told the reader that `widget` took the keys. Qt does so after
    // the widget's focus-in and the application's focusChanged have run: a part told from
    // there would be told before the widget and lose to it. Not once the keys have left it.
    static void onceKeysToldOf(QWidget *widget, std::function<void()> tell);
    // States of `object` changed, `changed` marking which (checked, selected); its state now
    // says how.
    static void stateChanged(QObject *object, QAccessible::State changed);
    // `part` opened or closed what it opens; its state now says which.
    static void expandedChanged(QAccessibleInterface *part);
    // The description of `object` changed.
    static void descriptionChanged(QObject *object);
    // `part`, the accessible of no object of its own, is ended: gone, as Qt tells of a
    // widget destroyed.
    static void gone(QAccessibleInterface *part);
    // Tells the reader, wherever the keys are, what came to show in `shown` (a pane beside
    // the list that has the keys): a notice, which a reader reads out as it shows, named
    // `name` and described by `description`. Nothing while `shown` does not show.
    static void notice(QWidget *shown, const QString &name, const QString &description);
};

} // namespace kestrio
