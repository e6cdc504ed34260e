#pragma once

#include "app/english_texts.h"
#include "intl/intl.h"
#include "support/run_queued.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"
#include "widgets/controls/default_outlined_popup_menu_button_base.h"
#include "widgets/foundation/accessibility/painted_row_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/standard_texts.h"
#include "widgets/foundation/tab_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kestrio::test {

// A screen reader's user tabbing through a part of the window, a dialog, or the lists of
// the drop-downs on a page, with the reader listening.
class StopWalk {
public:
    explicit StopWalk(ScreenReader &reader)
        : m_reader(reader)
    {
    }

    // Leaves the controls so named unpressed: those that end what the walk walks through
    // (the customer's session).
    void leaveUnpressed(const QStringList &names) { m_unpressed = names; }

    // Runs `walk` (the walks of a test, in the language of the locale it is given) in the
    // language of `locale`, and says what it found. In German the same walk runs in English
    // first, and a text a German step tells as the same step told it in English
    // (sameAsInEnglish) is English in German, wherever the program took it from; the English
    // walk's own faults are the English test's. `isData` tells the texts of the data shown,
    // which read the same in both.
    [[nodiscard]] QStringList inLanguage(const QString &locale,
                                         const std::function<QStringList(const QString &locale)> &walk,
                                         std::function<bool(const QString &)> isData = {})
    {
        m_english.clear();
        m_isData = std::move(isData);
        QStringList faults;
        if (locale.startsWith(QLatin1String("de"))) {
            m_told.clear();
            // Only what it tells: the English test looks at the rest.
            m_namesOnly = true;
            walk(QStringLiteral("en"));
            m_namesOnly = false;
            m_english = std::exchange(m_told, {});
            if (m_english.isEmpty())
                faults.append(QStringLiteral("the walk in English told nothing to compare with"));
        }
        m_told.clear();
        faults += walk(locale);
        m_english.clear();
        return faults;
    }

    // Tabs through the stops inside `scope` from its first until the keys leave it or come
    // round again, and says what the reader is not told at each: by the focus event
    // (ScreenReader::faultOf) and by the objects on screen (ScreenReader::faultsOf). Then
    // presses each stop of a row, a button or a drop-down as a user does (pressAt). `where`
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
        QList<Pressable> pressable;
        while (true) {
            // The keys may move on in a later step of the event loop (into view first).
            runQueued();
            QWidget *stop = QApplication::focusWidget();
            if (!stop || !(stop == scope || scope->isAncestorOf(stop)) || visited.contains(stop))
                break;
            visited.append(stop);
            m_step = where + QLatin1Char('#') + QString::number(visited.size());
            m_stepCount = 0;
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
            if (!m_namesOnly) {
                for (const QString &fault : m_reader.faultsOnScreen())
                    faults.append(at + fault);
            }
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
                if (visited.constLast())
                    faults += toldTruly(at);
                faults += noteTold(at, m_step);
            }
            m_seen = events.size();
            if (visited.constLast())
                faults += keysAt(visited.constLast(), at);
            if (visited.constLast() && QApplication::focusWidget() == visited.constLast()) {
                QAccessibleInterface *acting = keysNow();
                if (const Qt::Key key = keyThatActs(visited.constLast(), acting); key != Qt::Key_unknown)
                    pressable.append({visited.constLast(), at, key});
                // A button drawn in a row has the ring: the row itself is pressed too.
                if (acting && acting->role() != QAccessible::ListItem && isList(visited.constLast()))
                    pressable.append(
                        {visited.constLast(), at + QStringLiteral("on its row, "), Qt::Key_Return, true});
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
        // A button that leaves the page or the dialog (back, close) last: the stops after it
        // could be pressed no more.
        std::stable_partition(pressable.begin(), pressable.end(), [](const Pressable &press) {
            const QString name = press.stop ? nameOfKeysIn(press.stop) : QString();
            return name != StandardTexts::back() && name != StandardTexts::close();
        });
        const QPointer<QWidget> scopeLeft = scope;
        for (const Pressable &press : std::as_const(pressable)) {
            if (m_namesOnly || !scopeLeft || !scopeLeft->isVisible())
                break;
            faults += pressAt(press);
        }
        return faults;
    }

    // Walks the stops of the topmost dialog of `host` (through) and closes it, unless a
    // press in it did.
    [[nodiscard]] QStringList throughDialog(DialogHost *host, const QString &where)
    {
        if (!QTest::qWaitFor([host] { return host->topOverlay() != nullptr; }))
            return {where + QStringLiteral(": did not open")};
        const QPointer<ModalOverlay> overlay = host->topOverlay();
        if (!QTest::qWaitFor(
                [&overlay] { return overlay && overlay->isAncestorOf(QApplication::focusWidget()); }))
            return {where + QStringLiteral(": took no keys")};
        QStringList faults = through(overlay, where);
        if (overlay && !overlay->isDismissed())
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
            m_step = where + QStringLiteral(", list #") + QString::number(names.indexOf(name));
            m_stepCount = 0;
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
            const QStringList onScreen = m_namesOnly ? QStringList() : m_reader.faultsOnScreen();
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
            } else {
                faults += noteTold(at, m_step);
            }
            for (const QString &fault : onScreen)
                faults.append(at + fault);
            m_seen = m_reader.focusEvents().size();
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown,
                                      Qt::Key_PageUp})
                faults += press(key, at);
            if (QPointer<QComboBox> open = named())
                open->hidePopup();
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
                faults.append(at + QStringLiteral("did not close"));
        }
        return faults;
    }

private:
    // What has the keys in `widget` as the program tells it (a list's row, a row's ringed
    // button): what the next Return acts on.
    static QAccessibleInterface *keysIn(QWidget *widget)
    {
        QAccessibleInterface *iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        while (iface && iface->focusChild() && iface->focusChild() != iface)
            iface = iface->focusChild();
        return iface;
    }

    static QString nameOfKeysIn(QWidget *widget)
    {
        QAccessibleInterface *iface = keysIn(widget);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    // What the keys act on now: inside an open pop-up (a menu, a drop-down's list), which
    // takes them from the widget that has the focus.
    static QAccessibleInterface *keysNow()
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *popup = QApplication::activePopupWidget();
        return keysIn(popup && !(focus && (focus == popup || popup->isAncestorOf(focus))) ? popup : focus);
    }

    // What the reader was last told does not say of what the keys act on now, one line each:
    // another object, its value (a drop-down's current text, in its name, description or
    // value), its state (on or off, expanded or collapsed), or, in German, an English text.
    QStringList toldTruly(const QString &at) const
    {
        QAccessibleInterface *keys = keysNow();
        if (!keys)
            return {};
        const QJsonObject told = ScreenReader::toldLast(m_reader.events());
        if (told.isEmpty())
            return {at + QStringLiteral("told nothing, not of \"") + keys->text(QAccessible::Name) + QLatin1Char('"')};
        QStringList faults;
        const QString name = told.value(QLatin1String("name")).toString();
        const QString description = told.value(QLatin1String("description")).toString();
        if (name != keys->text(QAccessible::Name)) {
            faults.append(at + QStringLiteral("told last of ") + ScreenReader::describe(told)
                          + QStringLiteral(", not of \"") + keys->text(QAccessible::Name) + QLatin1Char('"'));
            return faults;
        }
        if (keys->role() == QAccessible::ComboBox) {
            const QString value = keys->text(QAccessible::Value);
            const QJsonValue number = told.value(QLatin1String("value"));
            if (!value.isEmpty() && !name.contains(value) && !description.contains(value)
                && !(number.isDouble() && QString::number(number.toDouble()) == value))
                faults.append(at + ScreenReader::describe(told) + QStringLiteral(" told without its value \"")
                              + value + QLatin1Char('"'));
        }
        const QJsonArray states = told.value(QLatin1String("states")).toArray();
        const QAccessible::State state = keys->state();
        if (state.checkable) {
            const bool toldOn = states.contains(QLatin1String("checked")) || states.contains(QLatin1String("pressed"));
            if (toldOn != bool(state.checked))
                faults.append(at + ScreenReader::describe(told) + (state.checked ? QStringLiteral(" is on, told off")
                                                                                : QStringLiteral(" is off, told on")));
        }
        if (state.expandable || state.expanded || state.collapsed) {
            if (states.contains(QLatin1String("expanded")) != bool(state.expanded))
                faults.append(at + ScreenReader::describe(told)
                              + (state.expanded ? QStringLiteral(" is expanded, told collapsed")
                                                : QStringLiteral(" is collapsed, told expanded")));
        }
        if (Intl::currentLocale().startsWith(QLatin1String("de"))) {
            for (const QString &text : {name, description}) {
                for (const QString &english : englishIn(text))
                    faults.append(at + QStringLiteral("English in German: \"") + english + QStringLiteral("\" in \"")
                                  + text + QLatin1Char('"'));
            }
        }
        return faults;
    }

    // A stop to press once the walk has walked them all, where it is and the key that acts.
    struct Pressable {
        QPointer<QWidget> stop;
        QString at;
        Qt::Key key = Qt::Key_unknown;
        // The ring moved onto the row itself first, off a button drawn in it.
        bool onRow = false;
    };

    static bool isList(QWidget *widget)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
        return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
    }

    // The key that acts on `keys`, what has the keys in `stop`, as a user presses it: Space on
    // a drop-down (which opens its list), whatever entry of it the reader is on; Return on a
    // row or a button; none on anything else.
    static Qt::Key keyThatActs(QWidget *stop, QAccessibleInterface *keys)
    {
        if (qobject_cast<QComboBox *>(stop))
            return Qt::Key_Space;
        switch (keys ? keys->role() : QAccessible::NoRole) {
        case QAccessible::ListItem:
        case QAccessible::Button:
        case QAccessible::ButtonMenu:
            return Qt::Key_Return;
        case QAccessible::ComboBox:
            return Qt::Key_Space;
        default:
            return Qt::Key_unknown;
        }
    }

    // What a press acted on: the buttons of the window it clicked, by their accessible names,
    // and what the program's own signals of the pressed stop sent.
    class Acted : public QObject {
    public:
        explicit Acted(QWidget *stop)
        {
            for (QAbstractButton *button : stop->window()->findChildren<QAbstractButton *>()) {
                connect(button, &QAbstractButton::clicked, this, [this, button] {
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
                    clicked.append(iface ? iface->text(QAccessible::Name) : button->text());
                });
            }
            for (const QMetaObject *type = stop->metaObject();
                 type && QByteArray(type->className()).startsWith("kestrio::"); type = type->superClass()) {
                for (int at = type->methodOffset(); at < type->methodCount(); ++at) {
                    if (type->method(at).methodType() == QMetaMethod::Signal)
                        m_spies.push_back(std::make_unique<QSignalSpy>(stop, type->method(at)));
                }
            }
        }

        QStringList clicked;

        // Each signal sent, with its arguments: "name(argument, ...)".
        [[nodiscard]] QStringList sent() const
        {
            QStringList sent;
            for (const std::unique_ptr<QSignalSpy> &spy : m_spies) {
                for (const QList<QVariant> &arguments : *spy) {
                    QStringList shown;
                    for (const QVariant &argument : arguments)
                        shown.append(shownArgument(argument));
                    sent.append(QString::fromLatin1(spy->signal()) + QLatin1Char('(')
                                + shown.join(QLatin1String(", ")) + QLatin1Char(')'));
                }
            }
            return sent;
        }

    private:
        static QString shownArgument(const QVariant &argument)
        {
            if (argument.metaType() == QMetaType::fromType<QModelIndex>())
                return QStringLiteral("row ") + QString::number(argument.value<QModelIndex>().row());
            if (argument.metaType().flags() & QMetaType::IsEnumeration)
                return QString::number(argument.toLongLong());
            return argument.toString();
        }

        std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    };

    // The pop-ups, dialogs and pages of the window, noted before a press: what it opened is
    // closed again after it.
    class Opened {
    public:
        explicit Opened(QWidget *window)
        {
            for (DialogHost *host : window->findChildren<DialogHost *>())
                m_dialogs.append({host, host->dialogCount()});
            for (Navigator *navigator : window->findChildren<Navigator *>())
                m_pages.append({navigator, navigator->depth()});
        }

        void closeAgain() const
        {
            for (int tries = 0; tries < 5 && QApplication::activePopupWidget(); ++tries) {
                QApplication::activePopupWidget()->close();
                runQueued();
            }
            for (const auto &[host, count] : m_dialogs) {
                while (host && host->dialogCount() > count && host->topOverlay()) {
                    const int open = host->dialogCount();
                    host->topOverlay()->dismiss();
                    if (!QTest::qWaitFor([&host, open] { return !host || host->dialogCount() < open; }))
                        break;
                }
            }
            for (const auto &[navigator, depth] : m_pages) {
                while (navigator && navigator->depth() > depth) {
                    const int open = navigator->depth();
                    navigator->pop();
                    if (!QTest::qWaitFor(
                            [&navigator, open] { return !navigator || navigator->depth() < open; }))
                        break;
                }
            }
            runQueued();
        }

    private:
        QList<std::pair<QPointer<DialogHost>, int>> m_dialogs;
        QList<std::pair<QPointer<Navigator>, int>> m_pages;
    };

    // Presses the stop with the key that acts on it, as the window system delivers the key,
    // and says where what acted is not what the reader was told last, or where the reader is
    // told nothing of what it did. A drop-down opens its list on the entry told; a button is
    // the button clicked; a row, or a button painted in one, does what the reader's press of
    // it does. What the press opened is closed again.
    QStringList pressAt(const Pressable &target)
    {
        const QPointer<QWidget> stop = target.stop;
        if (!stop || !stop->isVisible() || !stop->isEnabled())
            return {};
        const QString at = target.at + QStringLiteral("pressing ") + QKeySequence(target.key).toString()
                           + QStringLiteral(": ");
        if (QApplication::focusWidget() != stop) {
            stop->setFocus(Qt::TabFocusReason);
            const QString keys = nameOfKeysIn(stop);
            if (const QString unheard = waitUntilTold([&keys](const QJsonObject &event) {
                    return event.value(QLatin1String("name")).toString() == keys;
                });
                !unheard.isEmpty())
                return {at + unheard};
        }
        if (!m_reader.waitUntilHeardAll())
            return {at + QStringLiteral("the reader heard no end of what the program told it")};
        m_seen = m_reader.focusEvents().size();
        if (!stop || QApplication::focusWidget() != stop)
            return {};
        if (target.onRow) {
            // Right, then Left, until the ring is on the row itself; a row of buttons alone has none.
            QStringList faults;
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left,
                                      Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}) {
                QAccessibleInterface *keys = keysNow();
                if (!stop || QApplication::focusWidget() != stop
                    || (keys && keys->role() == QAccessible::ListItem))
                    break;
                faults += press(key, at);
            }
            QAccessibleInterface *keys = keysNow();
            if (!faults.isEmpty() || !keys || keys->role() != QAccessible::ListItem)
                return faults;
        }
        if (QStringList untrue = toldTruly(at); !untrue.isEmpty())
            return untrue;
        QAccessibleInterface *keys = keysNow();
        if (!keys || keyThatActs(stop, keys) != target.key
            || m_unpressed.contains(keys->text(QAccessible::Name)))
            return {};
        const QJsonObject told = ScreenReader::toldLast(m_reader.events());
        const QString toldName = told.value(QLatin1String("name")).toString();
        const QAccessible::Id toldId = QAccessible::uniqueId(keys);
        const bool toldWidget = keys->object() && keys->object()->isWidgetType();
        const bool toldButton = qobject_cast<QAbstractButton *>(keys->object()) != nullptr;
        // A row, a button drawn in one or a drop-down tells what it did; a button tells it its
        // own way (a page or dialog it opens takes the keys, a notice shows).
        const bool tellsResult = !toldWidget || target.key == Qt::Key_Space;
        // The entry told, or the one the drop-down shows where the reader is on the drop-down.
        const QString expectedEntry = keys->role() == QAccessible::ComboBox ? shownEntryName(stop) : toldName;

        const Opened opened(stop->window());
        const qsizetype from = m_reader.events().size();
        auto byKey = std::make_unique<Acted>(stop);
        if (const QString undelivered = deliver(target.key); !undelivered.isEmpty())
            return {at + undelivered};
        QStringList faults;
        // What it did is told: the reader moves, or hears a change of what it is on, or a
        // notice.
        const auto toldOfIt = [this, &told, from] {
            const QList<QJsonObject> events = m_reader.events();
            for (qsizetype event = from; event < events.size(); ++event) {
                const QJsonObject &heard = events.at(event);
                if (heard.value(QLatin1String("event")).toString()
                        == QLatin1String("object:state-changed:showing")
                    && heard.value(QLatin1String("detail1")).toInt() == 1
                    && heard.value(QLatin1String("role")).toString() == QLatin1String("notification"))
                    return true;
            }
            const QJsonObject now = ScreenReader::toldLast(events);
            for (const char *key : {"id", "name", "description", "value", "states"}) {
                if (now.value(QLatin1String(key)) != told.value(QLatin1String(key)))
                    return true;
            }
            return false;
        };
        runQueued();
        if (tellsResult && !toldOfIt()
            && !m_reader.waitForEvent(from, [&toldOfIt](const QJsonObject &) { return toldOfIt(); }))
            faults.append(at + QStringLiteral("the reader was told nothing of what it did to \"") + toldName
                          + QLatin1Char('"'));
        if (target.key == Qt::Key_Space) {
            // The list opened, on the entry told.
            QAccessibleInterface *entry = QApplication::activePopupWidget() ? keysNow() : nullptr;
            if (!entry)
                faults.append(at + QStringLiteral("its list did not open"));
            else if (entry->text(QAccessible::Name) != expectedEntry)
                faults.append(at + QStringLiteral("its list opened on \"") + entry->text(QAccessible::Name)
                              + QStringLiteral("\", told \"") + expectedEntry + QLatin1Char('"'));
        } else if (toldButton) {
            // A button may show that it was pressed before it acts.
            const bool clicked = QTest::qWaitFor([&byKey] { return !byKey->clicked.isEmpty(); }, 1000);
            if (!clicked || byKey->clicked != QStringList{toldName})
                faults.append(at + QStringLiteral("acted on ") + describeActed(byKey->clicked, byKey->sent())
                              + QStringLiteral(", told \"") + toldName + QLatin1Char('"'));
        } else {
            // The reader's press of what it was told, for what that does.
            const QStringList clickedByKey = byKey->clicked;
            const QStringList sentByKey = byKey->sent();
            byKey.reset();
            opened.closeAgain();
            QAccessibleInterface *pressed = QAccessible::accessibleInterface(toldId);
            if (!pressed || !pressed->isValid() || pressed->text(QAccessible::Name) != toldName)
                pressed = keysNow();
            QAccessibleActionInterface *actions = pressed ? pressed->actionInterface() : nullptr;
            if (!stop || !stop->isVisible()) {
                // It closed what it was in (a day chosen closes its calendar): no reader's press
                // to compare with.
            } else if (!pressed || pressed->text(QAccessible::Name) != toldName || !actions
                       || actions->actionNames().isEmpty()) {
                faults.append(at + QStringLiteral("what was told, \"") + toldName
                              + QStringLiteral("\", is gone after the press"));
            } else {
                const auto byReader = std::make_unique<Acted>(stop);
                // A button's press; a painted row's own action (its others are its buttons').
                const QStringList names = actions->actionNames();
                QString action = names.contains(QAccessibleActionInterface::pressAction())
                                     ? QAccessibleActionInterface::pressAction()
                                     : names.constFirst();
                auto *rows = dynamic_cast<PaintedRows *>(stop.data());
                if (auto *row = dynamic_cast<PaintedRowAccessible *>(pressed); row && rows) {
                    const int own = rows->paintedRowOwnAction(row->row());
                    if (own >= 0 && own < names.size())
                        action = names.at(own);
                }
                actions->doAction(action);
                runQueued();
                if (clickedByKey != byReader->clicked || sentByKey != byReader->sent())
                    faults.append(at + QStringLiteral("acted on ") + describeActed(clickedByKey, sentByKey)
                                  + QStringLiteral(", the reader's press of \"") + toldName
                                  + QStringLiteral("\" on ")
                                  + describeActed(byReader->clicked, byReader->sent()));
            }
        }
        byKey.reset();
        opened.closeAgain();
        return faults;
    }

    static QString describeActed(const QStringList &clicked, const QStringList &sent)
    {
        if (clicked.isEmpty() && sent.isEmpty())
            return QStringLiteral("nothing");
        QStringList parts;
        for (const QString &name : clicked)
            parts.append(QLatin1Char('"') + name + QLatin1Char('"'));
        return (parts + sent).join(QLatin1String(", "));
    }

    // The name of the entry of its list that a drop-down shows.
    static QString shownEntryName(QWidget *stop)
    {
        auto *dropDown = qobject_cast<QComboBox *>(stop);
        QAccessibleInterface *list =
            dropDown ? QAccessible::queryAccessibleInterface(dropDown->view()) : nullptr;
        QAccessibleInterface *entry =
            list && dropDown->currentIndex() >= 0
                ? list->child(dropDown->currentIndex()
                                  * std::max(1, dropDown->model()->columnCount(dropDown->rootModelIndex()))
                              + dropDown->modelColumn())
                : nullptr;
        return entry ? entry->text(QAccessible::Name) : QString();
    }

    // Presses a key as the window system delivers it, and says what the reader is not told
    // of what the keys act on after it (toldTruly), once the reader has heard of it or has
    // heard all the program told of the key.
    QStringList press(Qt::Key key, const QString &where)
    {
        const QString at = where + QStringLiteral("after ") + QKeySequence(key).toString() + QStringLiteral(": ");
        if (const QString undelivered = deliver(key); !undelivered.isEmpty())
            return {at + undelivered};
        for (int mark = 0; mark < 2; ++mark) {
            runQueued();
            if (!m_reader.waitUntilHeardAll([this, &at] { return toldTruly(at).isEmpty(); }))
                return {at + QStringLiteral("the reader heard no end of what the program told it")};
            if (toldTruly(at).isEmpty())
                break;
        }
        m_seen = m_reader.focusEvents().size();
        return toldTruly(at)
               + noteTold(at, m_step + QLatin1Char('/') + QString::number(++m_stepCount)
                                  + QKeySequence(key).toString());
    }

    // A press and release of the key, queued where the window system puts them and waited
    // for until the program has them, by whatever road they take (the screen reader's bridge
    // takes them first); "" then, else why not.
    QString deliver(Qt::Key key)
    {
        QWidget *focus = QApplication::focusWidget();
        QWindow *window = focus && focus->window() ? focus->window()->windowHandle() : nullptr;
        if (!window)
            return QStringLiteral("no window has the keys");
        if (!m_takesTheKeys) {
            if (!ScreenReader::waitUntilItTakesTheKeys(window))
                return QStringLiteral("the screen reader's bridge does not take the keys");
            m_takesTheKeys = true;
        }
        queueKey(window, QEvent::KeyPress, key, m_time += 200);
        queueKey(window, QEvent::KeyRelease, key, m_time += 50);
        if (!waitForKeysDelivered(window, m_time += 50))
            return QStringLiteral("the key did not arrive");
        return {};
    }

    // Presses the keys a user moves with at a stop besides Tab: in a list, a row, the picker,
    // a drop-down, and in the menu a button opens; what the reader is told after each.
    QStringList keysAt(const QPointer<QWidget> &stop, const QString &at)
    {
        QStringList faults;
        if (auto *menuButton = qobject_cast<DefaultOutlinedPopupMenuButtonBase *>(stop)) {
            menuButton->openMenu();
            if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
                return {at + QStringLiteral("its menu did not open")};
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home})
                faults += press(key, at + QStringLiteral("menu, "));
            faults += press(Qt::Key_Escape, at + QStringLiteral("menu, "));
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
                faults.append(at + QStringLiteral("its menu did not close"));
            return faults;
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(stop);
        QList<Qt::Key> keys;
        switch (iface ? iface->role() : QAccessible::NoRole) {
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
            // Right then Home: the ring comes back to the row it moves to.
            keys = {Qt::Key_Down,  Qt::Key_Right, Qt::Key_Home,   Qt::Key_Right,    Qt::Key_Left,
                    Qt::Key_Right, Qt::Key_End,   Qt::Key_Up,     Qt::Key_PageDown, Qt::Key_PageUp,
                    Qt::Key_Left,  Qt::Key_Home};
            break;
        case QAccessible::ComboBox:
            // Not End: an amount's last entry opens the number dialog, which the walk meets
            // on its own.
            keys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home};
            break;
        default:
            break;
        }
        for (const Qt::Key key : std::as_const(keys)) {
            // A key that takes the keys elsewhere (a row that opens what it shows, a drop-down
            // that opens its list) ends the moves.
            if (!stop || QApplication::focusWidget() != stop)
                break;
            faults += press(key, at);
        }
        // A list the keys opened is closed as a user does, and the keys are back at the stop
        // for the Tab that goes on.
        if (stop && QApplication::activePopupWidget()) {
            faults += press(Qt::Key_Escape, at + QStringLiteral("its list, "));
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
                faults.append(at + QStringLiteral("its list did not close"));
        }
        return faults;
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

    // Notes the name and description the reader was told last at `step` of the walk; in a
    // walk compared with its English one (inLanguage), says where they read as they did in
    // English.
    QStringList noteTold(const QString &at, const QString &step)
    {
        const QJsonObject told = ScreenReader::toldLast(m_reader.events());
        const QStringList texts{told.value(QLatin1String("name")).toString(),
                                told.value(QLatin1String("description")).toString()};
        m_told.insert(step, texts);
        const auto english = m_english.constFind(step);
        if (english == m_english.cend())
            return {};
        QStringList faults;
        for (qsizetype text = 0; text < texts.size(); ++text) {
            for (const QString &part : sameAsInEnglish(texts.at(text), english->at(text), m_isData))
                faults.append(at + QStringLiteral("told as in English: \"") + part
                              + QStringLiteral("\" in \"") + texts.at(text) + QLatin1Char('"'));
        }
        return faults;
    }

    ScreenReader &m_reader;
    QStringList m_unpressed;
    // Walking only for what the reader is told, to compare another language's walk with.
    bool m_namesOnly = false;
    // The walk's steps (a stop, a key pressed at it) and what the reader was told last at
    // each: its name and description; those of the same walk in English while one in German
    // is compared with it.
    QString m_step;
    int m_stepCount = 0;
    QHash<QString, QStringList> m_told;
    QHash<QString, QStringList> m_english;
    std::function<bool(const QString &)> m_isData;
    // The focus events read so far.
    qsizetype m_seen = 0;
    // The window system's time of the last key pressed; whether the bridge takes the keys.
    quint64 m_time = 100000;
    bool m_takesTheKeys = false;
};

} // namespace kestrio::test
