/*
 * Gives the menu opened by a menu button an accessible with one child per action. Each child is
 * made when first asked for in child(), registered with Qt and kept in m_children under its
 * action. childAt and focusChild turn a point or the active action into an index and go through
 * child(), so an entry keeps one interface while the menu is open. As the menu starts to hide,
 * endItems ends every kept entry and empties the map, so a menu opened again gets new ones.
 */
#include "widgets/foundation/accessibility/popup_menu_accessible.h"

#include "widgets/foundation/accessibility/menu_button_accessible.h"
#include "widgets/foundation/accessibility/popup_menu_item_accessible.h"

#include <QMenu>

#include <utility>

namespace kestrio {

bool PopupMenuAccessible::serves(const QWidget *widget)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    // True only for a QMenu whose parent widget carries the menu button's property; a menu with no
    // parent, or an unmarked one, is left to Qt.
    return menu && menu->parentWidget()
           && menu->parentWidget()->property(MenuButtonAccessible::kProperty).toBool();
}

PopupMenuAccessible::PopupMenuAccessible(QMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
    // The context is m_menuWatch, which dies with this accessible, so a menu that hides afterwards
    // never runs the lambda on a deleted object.
    QObject::connect(menu, &QMenu::aboutToHide, m_menuWatch.get(), [this] { endItems(); });
}

PopupMenuAccessible::~PopupMenuAccessible()
{
    // Ids still kept here are deleted directly, with no gone notice sent to a reader.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

void PopupMenuAccessible::endItems()
{
    // The map is swapped out before any end runs, so child() no longer returns an interface that
    // is being ended.
    for (const QAccessible::Id id : std::exchange(m_children, {}))
        PartAccessible::end(id);
}

QMenu *PopupMenuAccessible::menu() const
{
    return static_cast<QMenu *>(widget());
}

QAccessibleInterface *PopupMenuAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menu()->parentWidget());
}

int PopupMenuAccessible::childCount() const
{
    // Separators are actions too, so they count as children.
    return static_cast<int>(menu()->actions().size());
}

QAccessibleInterface *PopupMenuAccessible::child(int index) const
{
    const QList<QAction *> actions = menu()->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    const QAction *action = actions.at(index);
    // A kept id is reused, so asking twice gives the same interface and the same unique id.
    if (const auto found = m_children.constFind(action); found != m_children.cend())
        return QAccessible::accessibleInterface(*found);
    auto *made = new PopupMenuItemAccessible(menu(), actions.at(index));
    // The interface is kept here only by its id; endItems ends it through that id.
    m_children.insert(action, QAccessible::registerAccessibleInterface(made));
    return made;
}

int PopupMenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *entry = dynamic_cast<const PopupMenuItemAccessible *>(child);
    // Found through the action it holds, so any other interface gives -1, as does an entry whose
    // action has left the menu.
    return entry ? static_cast<int>(menu()->actions().indexOf(entry->action())) : -1;
}

QAccessibleInterface *PopupMenuAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates; actionAt gives nullptr between or outside entries.
    QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? child(static_cast<int>(menu()->actions().indexOf(action))) : nullptr;
}

QAccessibleInterface *PopupMenuAccessible::focusChild() const
{
    QAction *active = menu()->activeAction();
    return active ? child(static_cast<int>(menu()->actions().indexOf(active))) : nullptr;
}

QAccessible::State PopupMenuAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (state.focused && menu()->activeAction())
        state.focused = false;
    return state;
}

} // namespace kestrio
