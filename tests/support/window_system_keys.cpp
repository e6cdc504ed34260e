#include "support/window_system_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace kestrio::test {

namespace {

// A key nothing in the program acts on.
constexpr Qt::Key kMarkerKey = Qt::Key_F35;

// Counts the marker key's releases that reach a widget.
class MarkerWatch : public QObject {
public:
    int released = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType()
            && static_cast<QKeyEvent *>(event)->key() == kMarkerKey)
            ++released;
        return false;
    }
};

} // namespace

QString keyText(Qt::Key key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    return QString();
}

void queueKey(QWindow *window, QEvent::Type type, Qt::Key key, quint64 timestamp, bool repeat)
{
    QWindowSystemInterface::handleExtendedKeyEvent(window, ulong(timestamp), type, key, Qt::NoModifier, 0, 0,
                                                   0, keyText(key), repeat);
}

void deliverQueuedKeys()
{
    QWindowSystemInterface::flushWindowSystemEvents();
}

quint64 queueRepeatsAndRelease(QWindow *window, Qt::Key key, quint64 time, int repeats, RepeatMarks marks)
{
    for (int repeat = 0; repeat < repeats; ++repeat) {
        if (repeat > 0)
            time += 33;
        const bool marked = marks == RepeatMarks::marked || (marks == RepeatMarks::mixed && repeat % 2 == 1);
        queueKey(window, QEvent::KeyRelease, key, time, marked);
        queueKey(window, QEvent::KeyPress, key, time, marked);
    }
    time += 30;
    queueKey(window, QEvent::KeyRelease, key, time);
    return time;
}

quint64 queueHeldKey(QWindow *window, Qt::Key key, quint64 time, int repeats, RepeatMarks marks)
{
    queueKey(window, QEvent::KeyPress, key, time);
    return queueRepeatsAndRelease(window, key, time + 33, repeats, marks);
}

bool waitForKeysDelivered(QWindow *window, quint64 time, int timeoutMs)
{
    MarkerWatch watch;
    qApp->installEventFilter(&watch);
    queueKey(window, QEvent::KeyPress, kMarkerKey, time);
    queueKey(window, QEvent::KeyRelease, kMarkerKey, time + 20);
    const bool delivered = QTest::qWaitFor([&watch] { return watch.released > 0; }, timeoutMs);
    qApp->removeEventFilter(&watch);
    return delivered;
}

} // namespace kestrio::test
