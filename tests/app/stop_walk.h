#pragma once

#include "support/screen_reader.h"
#include "widgets/foundation/tab_controls.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace kestrio::test {

// A screen reader's user tabbing through a part of the window, with the reader listening.
class StopWalk {
public:
    explicit StopWalk(ScreenReader &reader)
        : m_reader(reader)
    {
    }

    // Tabs through the stops inside `scope` from its first until the keys leave it or come
    // round again, and says what the reader is not told at each: by the focus event
    // (ScreenReader::faultOf) and by the objects on screen (ScreenReader::faultsOf). `where`
    // heads each line.
    [[nodiscard]] QStringList through(QWidget *scope, const QString &where)
    {
        const auto stops = [scope] { return tabControlsIn(scope); };
        if (!QTest::qWaitFor([&stops] { return !stops().isEmpty(); }))
            return {where + QStringLiteral(": no stop")};
        QStringList faults;
        QWidget *first = stops().constFirst();
        bool moved = QApplication::focusWidget() != first;
        first->setFocus(Qt::TabFocusReason);
        QList<QPointer<QWidget>> visited;
        while (true) {
            // The keys may move on in a later step of the event loop (into view first).
            if (moved && !m_reader.waitForFocusEvents(m_seen + 1))
                faults.append(where + QStringLiteral(": no focus event after stop %1").arg(visited.size()));
            QWidget *stop = QApplication::focusWidget();
            if (!stop || !(stop == scope || scope->isAncestorOf(stop)) || visited.contains(stop))
                break;
            visited.append(stop);
            const QString at =
                QStringLiteral("%1, stop %2 (%3 \"%4\"): ")
                    .arg(where)
                    .arg(visited.size())
                    .arg(QString::fromLatin1(stop->metaObject()->className()), stop->accessibleName());
            for (const QString &fault : ScreenReader::faultsOf(m_reader.objectsOnScreen()))
                faults.append(at + fault);
            const QList<QJsonObject> events = m_reader.focusEvents();
            m_seen = events.size();
            if (moved && !events.isEmpty()) {
                if (const QString fault = ScreenReader::faultOf(events.last()); !fault.isEmpty())
                    faults.append(at + fault);
            }
            // The reader's questions ran the event loop: what had the keys may be gone.
            const QPointer<QWidget> before = QApplication::focusWidget();
            if (!before)
                break;
            QTest::keyClick(before, Qt::Key_Tab);
            moved = QTest::qWaitFor([&before] { return QApplication::focusWidget() != before; }, 5000);
            if (!moved)
                break;
        }
        return faults;
    }

private:
    ScreenReader &m_reader;
    // The focus events read so far.
    qsizetype m_seen = 0;
};

} // namespace kestrio::test
