#include "support/window_system_keys.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QList>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

namespace kestrio::test {

namespace {

// A key nothing in the program acts on.
constexpr Qt::Key kMarkerKey = Qt::Key_F35;
// The windows a mark is queued in, one after another, as they close under it.
constexpr int kMarkedWindowsAtMost = 3;

// Counts the releases of this wait's marks that reach a widget. Each mark carries a number of
// its own where the window system puts the key's own code, so that a mark left over from an
// earlier wait is not taken for one of this wait's; it types no text, which a control would
// search its entries for.
class MarkerWatch : public QObject {
public:
    int released = 0;

    void mark(QWindow *window, quint64 time)
    {
        static quint32 marksMade = 0;
        m_marks.append(++marksMade);
        for (const auto &[type, at] : {std::pair{QEvent::KeyPress, time}, std::pair{QEvent::KeyRelease, time + 20}})
            QWindowSystemInterface::handleExtendedKeyEvent(window, ulong(at), type, kMarkerKey, Qt::NoModifier, 0,
                                                           marksMade, 0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == kMarkerKey && m_marks.contains(key->nativeVirtualKey()))
                ++released;
        }
        return false;
    }

private:
    QList<quint32> m_marks;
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
    const QDeadlineTimer deadline(timeoutMs);
    QPointer<QWindow> marked = window;
    watch.mark(window, time);
    // A key queued before the mark may close the window the mark waits in (Escape in a menu).
    // A screen reader's bridge hands a key on to the widget it first came to, and drops it
    // once that widget has gone: the mark is then queued again where the keys are now.
    for (int markedWindows = 1; markedWindows <= kMarkedWindowsAtMost; ++markedWindows) {
        const bool markedOrGone = QTest::qWaitFor(
            [&watch, &marked] { return watch.released > 0 || !marked || !marked->isVisible(); },
            int(deadline.remainingTime()));
        QWindow *keysNow = QGuiApplication::focusWindow();
        if (!markedOrGone || watch.released > 0 || !keysNow || !keysNow->isVisible() || keysNow == marked)
            break;
        marked = keysNow;
        time += 40;
        watch.mark(keysNow, time);
    }
    const bool delivered = QTest::qWaitFor([&watch] { return watch.released > 0; }, int(deadline.remainingTime()));
    qApp->removeEventFilter(&watch);
    return delivered;
}

} // namespace kestrio::test
