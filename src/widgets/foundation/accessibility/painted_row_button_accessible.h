#pragma once

#include "widgets/foundation/accessibility/part_accessible.h"

#include <QPointer>
#include <QWidget>

namespace kestrio {

class PaintedRowAccessible;
class PaintedRows;

// A button painted in a row of a list of painted rows: a push button, child of its row,
// named by its action, that has the keys while the keyboard's ring is on it and tells
// whether what it opens is open. The buttons of a row that never has the keys itself (a
// card's head) are described by the row's text, which a reader hears of no other way.
class PaintedRowButtonAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    // A button of `row`, which ends it before the row goes.
    PaintedRowButtonAccessible(PaintedRowAccessible *row, PaintedRows *rows, int action);

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] int action() const { return m_action; }

    bool isThere() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PaintedRowAccessible *m_parent;
    QPointer<QWidget> m_view;
    PaintedRows *m_rows;
    int m_row;
    int m_action;
};

} // namespace kestrio
