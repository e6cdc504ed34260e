#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace kestrio::test {

// A key event as the window system hands it to a window, with the time it carries: X
// sends a held key's repeat as a release and a press of the same time.
inline void sendTimedKey(QWindow *window, QEvent::Type type, Qt::Key key, quint64 timestamp)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent event(type, key, Qt::NoModifier, text);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Straight to notify: sendEvent would make it the program's own event.
    QCoreApplication::instance()->notify(window, &event);
}

} // namespace kestrio::test
