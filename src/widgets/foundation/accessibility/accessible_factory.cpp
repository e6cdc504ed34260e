#include "widgets/foundation/accessibility/accessible_factory.h"

#include "widgets/foundation/accessibility/combo_box_accessible.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"
#include "widgets/foundation/accessibility/role_accessible.h"
#include "widgets/foundation/accessibility/viewport_accessible.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

namespace kestrio {

namespace {

QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *rows = dynamic_cast<PaintedRows *>(widget))
        return new PaintedRowsAccessible(widget, rows);
    // Named by their label, not by the value they show.
    if (auto *comboBox = qobject_cast<QComboBox *>(widget))
        return new ComboBoxAccessible(comboBox);
    const QVariant role = widget->property(RoleAccessible::kRoleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
    if (widget->property(ViewportAccessible::kProperty).toBool())
        return new ViewportAccessible(widget);
    return nullptr;
}

} // namespace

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
