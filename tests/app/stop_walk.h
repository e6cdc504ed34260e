#pragma once

#include "support/run_queued.h"
#include "support/screen_reader.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/tab_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace kestrio::test {

// A screen reader's user tabbing through a part of the window, a dialog, or the lists of
// the drop-downs on a page, with the reader listening.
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
            runQueued();
            QWidget *stop = QApplication::focusWidget();
            if (!stop || !(stop == scope || scope->isAncestorOf(stop)) || visited.contains(stop))
                break;
            visited.append(stop);
            const QString at =
                QStringLiteral("%1, stop %2 (%3 \"%4\"): ")
                    .arg(where)
                    .arg(visited.size())
                    .arg(QString::fromLatin1(stop->metaObject()->className()), stop->accessibleName());
            // The reader hears of the keys after it has asked about what took them.
            if (moved && !waitUntilTold(nameOfKeysIn(stop))) {
                const QList<QJsonObject> events = m_reader.focusEvents();
                faults.append(at + QStringLiteral("told of ")
                              + (events.size() > m_seen ? ScreenReader::describe(events.last())
                                                        : QStringLiteral("nothing"))
                              + QStringLiteral(", not of \"") + nameOfKeysIn(stop) + QLatin1Char('"'));
            }
            for (const QString &fault : ScreenReader::faultsOf(m_reader.objectsOnScreen()))
                faults.append(at + fault);
            // Read after the look at the screen, which the program answered once it had sent
            // all it sends of this move: the reader stays on what it was told last.
            const QList<QJsonObject> events = m_reader.focusEvents();
            if (moved && events.size() > m_seen) {
                if (const QString fault = ScreenReader::faultOf(events.last()); !fault.isEmpty())
                    faults.append(at + fault);
                // The questions ran the event loop: the stop may be gone.
                const QString keys = visited.constLast() ? nameOfKeysIn(visited.constLast()) : QString();
                if (visited.constLast() && events.last().value(QLatin1String("name")).toString() != keys)
                    faults.append(at + QStringLiteral("told last of ") + ScreenReader::describe(events.last())
                                  + QStringLiteral(", not of \"") + keys + QLatin1Char('"'));
            }
            m_seen = events.size();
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

    // Walks the stops of the topmost dialog of `host` (through) and closes it.
    [[nodiscard]] QStringList throughDialog(DialogHost *host, const QString &where)
    {
        if (!QTest::qWaitFor([host] { return host->topOverlay() != nullptr; }))
            return {where + QStringLiteral(": did not open")};
        ModalOverlay *overlay = host->topOverlay();
        if (!QTest::qWaitFor([overlay] { return overlay->isAncestorOf(QApplication::focusWidget()); }))
            return {where + QStringLiteral(": took no keys")};
        QStringList faults = through(overlay, where);
        overlay->dismiss();
        if (!QTest::qWaitFor([host] { return host->dialogCount() == 0; }))
            faults.append(where + QStringLiteral(": did not close"));
        return faults;
    }

    // Opens the list of each drop-down shown in `page` in turn, as a user does, and says
    // what the reader is not told of it: of the list as it takes the keys, and of the objects
    // on screen while it is open.
    [[nodiscard]] QStringList listsIn(QWidget *page, const QString &where)
    {
        // The page builds its parts anew as it likes: each is looked up again by its name.
        const auto shownDropDowns = [page] {
            QList<QComboBox *> shown;
            for (QComboBox *dropDown : page->findChildren<QComboBox *>()) {
                // One with nothing to choose opens no list.
                if (dropDown->isVisible() && dropDown->count() > 0)
                    shown.append(dropDown);
            }
            return shown;
        };
        if (!QTest::qWaitFor([&shownDropDowns] { return !shownDropDowns().isEmpty(); }))
            return {where + QStringLiteral(": no drop-down")};
        // The page shown builds its parts again once: the lists are opened on the new ones.
        runQueued();
        QStringList names;
        for (QComboBox *dropDown : shownDropDowns())
            names.append(dropDown->accessibleName());
        QStringList faults;
        for (const QString &name : std::as_const(names)) {
            const QString at = where + QStringLiteral(", list of ") + name + QStringLiteral(": ");
            const auto named = [&shownDropDowns, &name] {
                const QList<QComboBox *> shown = shownDropDowns();
                const auto found = std::find_if(shown.cbegin(), shown.cend(), [&name](QComboBox *d) {
                    return d->accessibleName() == name;
                });
                return QPointer<QComboBox>(found == shown.cend() ? nullptr : *found);
            };
            const qsizetype seen = m_reader.focusEvents().size();
            const QPointer<QComboBox> dropDown = named();
            if (!dropDown) {
                faults.append(at + QStringLiteral("gone"));
                continue;
            }
            dropDown->setFocus();
            dropDown->showPopup();
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
                faults.append(at + QStringLiteral("did not open"));
                continue;
            }
            // The drop-down takes the keys, then its opened list: the reader is told last of
            // the list's current entry, or of the list where none is current.
            const auto toldOfList = [this] {
                const QList<QJsonObject> events = m_reader.focusEvents();
                const QString role =
                    events.isEmpty() ? QString() : events.last().value(QLatin1String("role")).toString();
                return role == QLatin1String("list item") || role == QLatin1String("list");
            };
            for (qsizetype count = seen + 1; !toldOfList() && m_reader.waitForFocusEvents(count); ++count) {
            }
            if (!toldOfList()) {
                QStringList told;
                for (const QJsonObject &event : m_reader.focusEvents().mid(seen))
                    told.append(ScreenReader::describe(event));
                faults.append(at + QStringLiteral("no focus event of its list, only of: ")
                              + told.join(QLatin1String(", ")));
            } else if (const QString fault = ScreenReader::faultOf(m_reader.focusEvents().last());
                       !fault.isEmpty()) {
                faults.append(at + fault);
            }
            for (const QString &fault : ScreenReader::faultsOf(m_reader.objectsOnScreen()))
                faults.append(at + fault);
            m_seen = m_reader.focusEvents().size();
            if (QPointer<QComboBox> open = named())
                open->hidePopup();
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
                faults.append(at + QStringLiteral("did not close"));
        }
        return faults;
    }

private:
    // The name of what has the keys in `widget` as the program tells it: a list's row, for one.
    static QString nameOfKeysIn(QWidget *widget)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        while (iface && iface->focusChild() && iface->focusChild() != iface)
            iface = iface->focusChild();
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    // Waits until the reader was last told of an object so named, after the events read.
    bool waitUntilTold(const QString &name)
    {
        while (true) {
            const QList<QJsonObject> events = m_reader.focusEvents();
            if (events.size() > m_seen && events.last().value(QLatin1String("name")).toString() == name)
                return true;
            if (!m_reader.waitForFocusEvents(events.size() + 1))
                return false;
        }
    }

    ScreenReader &m_reader;
    // The focus events read so far.
    qsizetype m_seen = 0;
};

} // namespace kestrio::test
