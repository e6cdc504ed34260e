#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace kestrio::test {

// The text a key types, for the keys the tests hold.
inline QString keyText(Qt::Key key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    return QString();
}

// A key event as the window system hands it to a window, with the time it carries: X
// sends a held key's repeat as a release and a press of the same time. A press is first
// offered to the shortcuts, as Qt does with one from the window system.
inline void sendTimedKey(QWindow *window, QEvent::Type type, Qt::Key key, quint64 timestamp)
{
    const QString text = keyText(key);
    if (type == QEvent::KeyPress
        && qt_sendShortcutOverrideEvent(window, timestamp, key, Qt::NoModifier, text))
        return;
    QKeyEvent event(type, key, Qt::NoModifier, text);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Straight to notify: sendEvent would make it the program's own event.
    QCoreApplication::instance()->notify(window, &event);
}

// The widget Qt hands a key to: an open popup's focus, else the focus widget.
inline QWidget *keyReceiver()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

} // namespace kestrio::test
