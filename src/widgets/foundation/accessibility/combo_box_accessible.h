#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kestrio {

// A drop-down named by its label. Qt names a drop-down on Linux by its current value,
// so that two drop-downs showing "-" both read "-"; this one reads its accessible name
// and gives the value as its value.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *comboBox);

    QString text(QAccessible::Text type) const override;
    // Its children, and last its list, shown or not: the reader finds the opened list in the
    // drop-down, where it belongs.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QComboBox *comboBox() const;
};

} // namespace kestrio
