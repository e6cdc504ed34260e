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
#include <functional>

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
            // The reader hears of the keys after it has asked about what took them: the screen
            // is looked at once it has.
            if (moved) {
                const QString keys = nameOfKeysIn(stop);
                if (const QString unheard = waitUntilTold([&keys](const QJsonObject &event) {
                        return event.value(QLatin1String("name")).toString() == keys;
                    });
                    !unheard.isEmpty())
                    faults.append(at + unheard);
            }
            for (const QString &fault : m_reader.faultsOnScreen())
                faults.append(at + fault);
            // Read once the reader has heard all the program sent of this move, the rest of it
            // while it looked: the reader stays on what it was told last.
            if (moved && !m_reader.waitUntilHeardAll())
                faults.append(at + QStringLiteral("the reader heard no end of what the program told it"));
            const QList<QJsonObject> events = m_reader.focusEvents();
            // The questions ran the event loop: the stop may be gone.
            const QString keys = visited.constLast() ? nameOfKeysIn(visited.constLast()) : QString();
            if (moved && events.size() == m_seen)
                faults.append(at + QStringLiteral("told nothing, not of \"") + keys + QLatin1Char('"'));
            if (moved && events.size() > m_seen) {
                if (const QString fault = ScreenReader::faultOf(events.last()); !fault.isEmpty())
                    faults.append(at + fault);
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
            const auto ofList = [](const QJsonObject &event) {
                const QString role = event.value(QLatin1String("role")).toString();
                return role == QLatin1String("list item") || role == QLatin1String("list");
            };
            // As through(): the screen is looked at once the reader has heard of the list, and
            // what it was told last is read once it has heard all.
            m_seen = seen;
            QString unheard = waitUntilTold(ofList);
            const QStringList onScreen = m_reader.faultsOnScreen();
            if (unheard.isEmpty() && !m_reader.waitUntilHeardAll())
                unheard = QStringLiteral("the reader heard no end of what the program told it");
            if (!unheard.isEmpty()) {
                faults.append(at + unheard);
            } else if (m_reader.focusEvents().size() <= seen || !ofList(m_reader.focusEvents().last())) {
                QStringList told;
                for (const QJsonObject &event : m_reader.focusEvents().mid(seen))
                    told.append(ScreenReader::describe(event));
                faults.append(at + QStringLiteral("no focus event of its list, only of: ")
                              + told.join(QLatin1String(", ")));
            } else if (const QString fault = ScreenReader::faultOf(m_reader.focusEvents().last());
                       !fault.isEmpty()) {
                faults.append(at + fault);
            }
            for (const QString &fault : onScreen)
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

    // Waits until the reader was last told of an object that matches, after the events
    // read, or has heard all the program tells of the keys that moved; "" then, else why
    // the reader heard no end. What the program tells in the steps it has queued comes
    // before the first mark; the second covers what those steps queue in turn.
    QString waitUntilTold(const std::function<bool(const QJsonObject &)> &matches)
    {
        const auto toldLast = [this, &matches] {
            const QList<QJsonObject> events = m_reader.focusEvents();
            return events.size() > m_seen && matches(events.last());
        };
        for (int mark = 0; mark < 2 && !toldLast(); ++mark) {
            runQueued();
            if (!m_reader.waitUntilHeardAll(toldLast))
                return QStringLiteral("the reader heard no end of what the program told it");
        }
        return {};
    }

    ScreenReader &m_reader;
    // The focus events read so far.
    qsizetype m_seen = 0;
};

} // namespace kestrio::test
