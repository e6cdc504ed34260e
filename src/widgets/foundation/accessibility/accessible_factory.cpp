/*
 * Picks the accessible that describes a widget to a screen reader by testing it against each kind
 * in turn and taking the first match. A widget that matches none gets nullptr, and Qt then falls
 * back to its other factories and its own accessibles, so the order of the tests decides which
 * kind wins when a widget fits several. installAccessibleFactory registers the function with Qt
 * once, however often it is called.
 */
#include "widgets/foundation/accessibility/accessible_factory.h"

#include "widgets/foundation/accessibility/calendar_days_accessible.h"
#include "widgets/foundation/accessibility/combo_box_accessible.h"
#include "widgets/foundation/accessibility/item_view_accessible.h"
#include "widgets/foundation/accessibility/menu_button_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"
#include "widgets/foundation/accessibility/popup_menu_accessible.h"
#include "widgets/foundation/accessibility/role_accessible.h"
#include "widgets/foundation/accessibility/row_widget_accessible.h"
#include "widgets/foundation/accessibility/switch_accessible.h"
#include "widgets/foundation/accessibility/switch_side_accessible.h"
#include "widgets/foundation/accessibility/viewport_accessible.h"
#include "widgets/foundation/accessibility/window_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QTableView>
#include <QWidget>

namespace kestrio {

namespace {

// The class name Qt passes is ignored, and each test reads the object itself. Non-widgets return
// nullptr at once, which is what lets the static_cast below treat the object as a QWidget.
QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Tried first, so a widget that draws its own rows is read through PaintedRows whatever
    // properties it also carries.
    if (auto *rows = dynamic_cast<PaintedRows *>(widget))
        return new PaintedRowsAccessible(widget, rows);
    // Both serves() checks go by Qt's class names, so each cast matches the class its check just
    // confirmed.
    if (CalendarDaysAccessible::serves(widget))
        return new CalendarDaysAccessible(static_cast<QTableView *>(widget));
    if (ItemViewAccessible::serves(widget))
        return new ItemViewAccessible(static_cast<QAbstractItemView *>(widget));
    // Named by their label, not by the value they show.
    if (auto *comboBox = qobject_cast<QComboBox *>(widget))
        return new ComboBoxAccessible(comboBox);
    // A marked switch is taken before any role set with setAccessibleRole, so a widget carrying
    // both still reads as a switch.
    if (widget->property(SwitchAccessible::kProperty).toBool())
        return new SwitchAccessible(widget);
    if (SwitchSideAccessible::serves(widget))
        return new SwitchSideAccessible(widget);
    if (widget->property(MenuButtonAccessible::kProperty).toBool())
        return new MenuButtonAccessible(widget);
    if (PopupMenuAccessible::serves(widget))
        return new PopupMenuAccessible(static_cast<QMenu *>(widget));
    // An invalid QVariant means no role was ever set, so a stored role of 0 still counts.
    const QVariant role = widget->property(RoleAccessible::kRoleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
    if (widget->property(RowWidgetAccessible::kProperty).toBool())
        return new RowWidgetAccessible(widget);
    if (WindowAccessible::serves(widget))
        return new WindowAccessible(widget);
    if (ViewportAccessible::serves(widget))
        return new ViewportAccessible(widget);
    // Left to Qt's other factories and its own accessibles.
    return nullptr;
}

} // namespace

// The function-local static runs its initializer only on the first call, so the factory is never
// installed twice.
void installAccessibleFactory()
{
    // After the application's own factory, so that this one is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(&makeAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace kestrio
