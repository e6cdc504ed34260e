#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kestrio {

// A drop-down named by its label. Qt names a drop-down on Linux by its current value,
// so that two drop-downs showing "-" both read "-"; this one reads its accessible name
// and gives the value as its value and, where none is given, as its description: a screen
// reader reads a drop-down's value from the selection of its list, which Qt does not report
// here, and reads the description as it comes to the drop-down.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *comboBox);

    // Tells a screen reader of the entry the closed drop-down now shows (ToldPart): Qt tells
    // of a new value only by the drop-down's name, which a reader does not speak for a
    // drop-down.
    static void tellShownEntry(QComboBox *comboBox);

    QString text(QAccessible::Text type) const override;
    // The entry told of by tellShownEntry while the drop-down keeps the keys.
    QAccessibleInterface *focusChild() const override;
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
    // The value as the closed drop-down shows it: its description where the drop-down gives
    // one (an amount beyond the list), else its entry's text for a reader, else its text.
    QString shownValue() const;
};

} // namespace kestrio
