/*
 * Answers for one action of an opened menu, which has no object of its own, through guarded
 * pointers to the menu and the action. Each query checks isThere first; once the entry is gone it
 * answers empty, invalid or MenuItem. Name, shortcut, geometry and state come from the action and
 * the menu's layout, and the press makes the entry active and sends Return to the menu.
 */
#include "widgets/foundation/accessibility/popup_menu_item_accessible.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace kestrio {

PopupMenuItemAccessible::PopupMenuItemAccessible(QMenu *menu, QAction *action)
    : m_menu(menu)
    , m_action(action)
{
}

bool PopupMenuItemAccessible::isThere() const
{
    // The pointers go null when the menu or the action is deleted; contains() catches an action
    // that is alive but no longer in the menu.
    return m_menu && m_action && m_menu->actions().contains(m_action);
}

QWindow *PopupMenuItemAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *PopupMenuItemAccessible::parent() const
{
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

QString PopupMenuItemAccessible::text(QAccessible::Text type) const
{
    if (!isThere())
        return {};
    switch (type) {
    case QAccessible::Name: {
        // Without the marks of the mnemonic: "&&" is a plain "&".
        QString name = m_action->text();
        // Doubled ampersands are set aside first so remove() leaves them: "Save &As && Close"
        // becomes "Save As & Close".
        name.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
        name.remove(QLatin1Char('&'));
        return name.replace(QChar(u'\u0001'), QLatin1Char('&'));
    }
    case QAccessible::Accelerator:
        // Empty when the action has no shortcut.
        return m_action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect PopupMenuItemAccessible::rect() const
{
    if (!isThere())
        return {};
    // actionGeometry is in the menu's coordinates; only the corner is mapped to the screen and the
    // size is kept.
    const QRect local = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role PopupMenuItemAccessible::role() const
{
    // A gone entry reports MenuItem, not Separator.
    return isThere() && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State PopupMenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isThere()) {
        state.invalid = true;
        return state;
    }
    // Hidden when either the menu or the action is hidden.
    state.invisible = !m_menu->isVisible() || !m_action->isVisible();
    // A separator counts as disabled, so it is never focusable or focused.
    state.disabled = !m_action->isEnabled() || m_action->isSeparator();
    if (!state.disabled) {
        state.focusable = true;
        // Only the menu's active action, and only while the menu shows, reports the keys.
        state.focused = m_menu->isVisible() && m_menu->activeAction() == m_action;
    }
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

void *PopupMenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList PopupMenuItemAccessible::actionNames() const
{
    // Gone, disabled and separator entries offer nothing; doAction and keyBindingsForAction both
    // rely on this list.
    if (!isThere() || !m_action->isEnabled() || m_action->isSeparator())
        return {};
    return {pressAction()};
}

void PopupMenuItemAccessible::doAction(const QString &name)
{
    if (name != pressAction() || actionNames().isEmpty())
        return;
    // Chosen as the Return key chooses it: the menu triggers it and closes.
    m_menu->setActiveAction(m_action);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(m_menu, &press);
}

QStringList PopupMenuItemAccessible::keyBindingsForAction(const QString &name) const
{
    if (name == pressAction() && !actionNames().isEmpty())
        return {QStringLiteral("Return")};
    return {};
}

} // namespace kestrio
