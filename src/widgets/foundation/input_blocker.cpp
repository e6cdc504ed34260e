/*
 * Keeps every live blocker in one process-wide list, in the order they were made, and installs
 * each one as an event filter on the whole application. For each event, a blocker first asks
 * whether it decides: its scope is visible and no later, active blocker shares the scope's window.
 * If it decides, it swallows pointer, tablet, touch, drag and shortcut events aimed at widgets of
 * that window outside the scope. Key events pass through here; they are answered through
 * holdsInputFrom instead. Focus that leaves the scope is not stopped but taken back in a queued
 * call.
 */
#include "widgets/foundation/input_blocker.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace kestrio {

bool isUserInputEvent(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

namespace {

QList<InputBlocker *> &blockers()
{
    // The list is a function-local static, built on first use. Its order is the order of creation,
    // which isCoveredByNewer reads as "later means newer".
    static QList<InputBlocker *> list;
    return list;
}

} // namespace

InputBlocker::InputBlocker(QWidget *scope)
    : QObject(scope)
    , m_scope(scope)
{
    // Appended last, so this blocker covers any earlier blocker of the same window for as long as
    // it lives.
    blockers().append(this);
    // The filter sees the events of every window; events of other windows pass because
    // isOutsideScope checks the window.
    qApp->installEventFilter(this);
    // Does nothing while the scope is still hidden, because decides() is false then; a later
    // FocusIn outside the scope triggers the reclaim.
    reclaimFocus();
}

InputBlocker::~InputBlocker()
{
    blockers().removeOne(this);
    qApp->removeEventFilter(this);
}

bool InputBlocker::isActive() const
{
    // m_scope is a QPointer, so a deleted scope reads as null and its blocker stops blocking; a
    // hidden scope blocks nothing either.
    return m_scope && m_scope->isVisible();
}

bool InputBlocker::isCoveredByNewer() const
{
    const auto &list = blockers();
    // Only blockers made after this one count. For example, dialog A opened in window W and then
    // dialog B in W: A is covered while B is visible, and decides again once B hides.
    for (qsizetype i = list.indexOf(const_cast<InputBlocker *>(this)) + 1; i < list.size(); ++i) {
        const InputBlocker *newer = list.at(i);
        if (newer->isActive() && newer->m_scope->window() == m_scope->window()) {
            return true;
        }
    }
    return false;
}

bool InputBlocker::decides() const
{
    return isActive() && !isCoveredByNewer();
}

// A blocker never holds a widget of another window, so this asks, for the widget's own window,
// whether some blocker that decides has it outside its scope; a null widget gives false.
bool InputBlocker::holdsInputFrom(const QWidget *widget)
{
    const auto &list = blockers();
    return std::any_of(list.cbegin(), list.cend(), [widget](const InputBlocker *blocker) {
        return blocker->decides() && blocker->isOutsideScope(widget);
    });
}

bool InputBlocker::isOutsideScope(const QWidget *w) const
{
    if (!m_scope || w == nullptr) {
        return false;
    }
    // Other windows (pop-up lists opened from inside the scope, other top levels) are not ours.
    if (w->window() != m_scope->window()) {
        return false;
    }
    // The scope itself and every widget inside it are never held.
    return w != m_scope && !m_scope->isAncestorOf(w);
}

void InputBlocker::reclaimFocus()
{
    if (!decides()) {
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // Having no focus at all also pulls the focus into the scope.
    if (focus == nullptr || isOutsideScope(focus)) {
        m_scope->setFocus(Qt::OtherFocusReason);
    }
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type type = e->type();
    // This is the early exit for paint, hover, timer and other events, which are never held.
    if (type != QEvent::Shortcut && type != QEvent::FocusIn && !isUserInputEvent(type)) {
        return false;
    }
    // Keys are the application's (holdsInputFrom).
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        return false;
    }
    if (!decides()) {
        return false;
    }
    if (type == QEvent::Shortcut) {
        // Shortcuts are delivered to their owner object, not to a widget.
        const QWidget *owner = nullptr;
        // A QShortcut belongs to its parent widget. An action can sit on widgets of several
        // windows, so the first one in the scope's window is taken; if none is found, owner stays
        // null and the shortcut runs.
        if (auto *shortcut = qobject_cast<QShortcut *>(watched)) {
            owner = qobject_cast<QWidget *>(shortcut->parent());
        } else if (auto *action = qobject_cast<QAction *>(watched)) {
            for (QObject *o : action->associatedObjects()) {
                if (auto *w = qobject_cast<QWidget *>(o); w && w->window() == m_scope->window()) {
                    owner = w;
                    break;
                }
            }
        } else if (watched->isWidgetType()) {
            owner = static_cast<QWidget *>(watched);
        }
        // Returning true swallows the Shortcut event, so the shortcut does not fire.
        return isOutsideScope(owner);
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    auto *w = static_cast<QWidget *>(watched);
    if (type == QEvent::FocusIn) {
        // m_reclaimPending collapses several FocusIn events of one turn into a single queued
        // reclaim; the FocusIn itself is always let through.
        if (isOutsideScope(w) && !m_reclaimPending) {
            m_reclaimPending = true;
            // The call is queued so that it runs after Qt has finished the focus change. Because
            // it is bound to this, the call is dropped if the blocker is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_reclaimPending = false;
                    reclaimFocus();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    return isUserInputEvent(type) && isOutsideScope(w);
}

} // namespace kestrio
