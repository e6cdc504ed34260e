#pragma once

#include <QEvent>
#include <QString>
#include <Qt>

class QWindow;

namespace kestrio::test {

// Keys as the window system hands them to the program: queued with the time X gave them
// at the door where the platform puts them, and delivered when the event loop takes them
// (the shortcut check of a press first), as from a real keyboard.

// The text a key types, for the keys the tests press.
QString keyText(Qt::Key key);

// Queues one press or release; `repeat` as Qt marks a repeat it has recognised.
void queueKey(QWindow *window, QEvent::Type type, Qt::Key key, quint64 timestamp, bool repeat = false);

// Delivers what the window system has queued, now.
void deliverQueuedKeys();

// How the repeats of a held key arrive. X sends each as a release and a press of one time;
// Qt marks the pair only when the press is already queued behind the release, which a
// busy program often has not read yet.
enum class RepeatMarks { marked, unmarked, mixed };

// Queues `repeats` repeats of a key held since before `time`, 33 ms apart from `time` on,
// and the release 30 ms after the last; returns the time of the release. Mixed: every
// other repeat marked, the first not.
quint64 queueRepeatsAndRelease(QWindow *window, Qt::Key key, quint64 time, int repeats, RepeatMarks marks);

// A press at `time` and then the repeats and release as above.
quint64 queueHeldKey(QWindow *window, Qt::Key key, quint64 time, int repeats, RepeatMarks marks);

// Queues a press and release of a key that no control acts on and waits until a widget
// has it: every key queued before has been delivered, by whatever road it took (a screen
// reader's bridge hands keys on late). False after the timeout.
[[nodiscard]] bool waitForKeysDelivered(QWindow *window, quint64 time, int timeoutMs = 20000);

} // namespace kestrio::test
