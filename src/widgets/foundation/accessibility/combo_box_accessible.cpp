#include "widgets/foundation/accessibility/combo_box_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace kestrio {

ComboBoxAccessible::ComboBoxAccessible(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return comboBox()->accessibleName().isEmpty() ? comboBox()->currentText()
                                                      : comboBox()->accessibleName();
    case QAccessible::Value:
        return comboBox()->currentText();
    default:
        return QAccessibleWidget::text(type);
    }
}

int ComboBoxAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount())
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    return QAccessibleWidget::child(index);
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child && child->object() == comboBox()->view())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QStringList ComboBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (comboBox()->isEnabled())
        names.prepend(showMenuAction());
    return names;
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (comboBox()->isEnabled())
            comboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == showMenuAction())
        return {QStringLiteral("Alt+Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace kestrio
