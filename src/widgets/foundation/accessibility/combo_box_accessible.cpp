/*
 * Reads a drop-down by its label for its name and by its shown value for its value, and adds the
 * drop-down's list view as one extra, last child. That child's index is always the base widget's
 * child count, so childCount, child and indexOfChild must shift together. tellShownEntry turns the
 * current index into the list's child number and hands it to ToldPart, and focusChild asks
 * ToldPart for it back.
 */
#include "widgets/foundation/accessibility/combo_box_accessible.h"

#include "widgets/foundation/accessibility/told_part.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

namespace kestrio {

ComboBoxAccessible::ComboBoxAccessible(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

namespace {

// The child of the list's accessible that is the drop-down's current entry, or -1. The list
// numbers its cells row by row, as Qt's views do in their events.
int shownEntry(const QComboBox *comboBox)
{
    // With no current entry (index -1) or no model, there is nothing to tell.
    if (comboBox->currentIndex() < 0 || !comboBox->model())
        return -1;
    // A model that reports zero columns is counted as one. For example, current row 3 of a
    // two-column model showing column 1 gives 3 * 2 + 1 = 7.
    const int columns = std::max(1, comboBox->model()->columnCount(comboBox->rootModelIndex()));
    return comboBox->currentIndex() * columns + comboBox->modelColumn();
}

} // namespace

void ComboBoxAccessible::tellShownEntry(QComboBox *comboBox)
{
    const int entry = shownEntry(comboBox);
    if (entry >= 0)
        ToldPart::tell(comboBox, comboBox->view(), entry);
}

QString ComboBoxAccessible::shownValue() const
{
    // A description that is set wins over the entry, so a value that is not in the list can still
    // be read.
    if (!comboBox()->accessibleDescription().isEmpty())
        return comboBox()->accessibleDescription();
    const QString entry = comboBox()->currentData(Qt::AccessibleTextRole).toString();
    return entry.isEmpty() ? comboBox()->currentText() : entry;
}

QString ComboBoxAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        // Without a label, the current text serves as the name.
        return comboBox()->accessibleName().isEmpty() ? comboBox()->currentText()
                                                      : comboBox()->accessibleName();
    case QAccessible::Value:
        return shownValue();
    case QAccessible::Description:
        // Named by its value, it needs no description of it.
        return comboBox()->accessibleName().isEmpty() ? QAccessibleWidget::text(type) : shownValue();
    default:
        return QAccessibleWidget::text(type);
    }
}

QAccessibleInterface *ComboBoxAccessible::focusChild() const
{
    if (QAccessibleInterface *entry = ToldPart::of(comboBox()))
        return entry;
    return QAccessibleWidget::focusChild();
}

int ComboBoxAccessible::childCount() const
{
    // One more than Qt's count, for the list, which is counted whether it is shown or not.
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    // The list takes the first index past Qt's own children; with two of them, index 2 is the
    // list.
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
    // The show-menu action comes first in the list, and only while the box is enabled.
    if (comboBox()->isEnabled())
        names.prepend(showMenuAction());
    return names;
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    // Pressing opens the list as well. On a disabled box both actions do nothing, and neither is
    // passed on to Qt.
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
