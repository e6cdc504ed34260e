#pragma once

#include "widgets/foundation/accessibility/part_accessible.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace kestrio {

class PaintedRows;

// One painted row: a list item named by its text, whose buttons are its actions and its
// children (PaintedRowButtonAccessible). It has the keys while the keyboard's ring is on
// the row as a whole; while the ring is on one of its buttons, that button has them. Its
// list ends it when the row goes (PaintedRowsAccessible), and it ends a button of its own
// when the row no longer has that button (endGoneButtons).
class PaintedRowAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    PaintedRowAccessible(QWidget *view, PaintedRows *rows, int row);
    ~PaintedRowAccessible() override;

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] QWidget *view() const { return m_view; }

    // A rectangle of the view's viewport on the screen, and whether it shows in the viewport.
    [[nodiscard]] static QRect onScreen(const QWidget *view, const QRect &local);
    [[nodiscard]] static bool inView(const QWidget *view, const QRect &local);

    // Ends the buttons' accessibles that stand for a button the row no longer has; all of
    // them before the row itself is ended. The ids of those ended.
    QList<QAccessible::Id> endGoneButtons();
    QList<QAccessible::Id> endButtons();
    // What the row says and does, as a reader has it: a row that says otherwise after its
    // list changed is another row to the reader.
    [[nodiscard]] QString told() const;

    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override { return name; }
    QString localizedActionDescription(const QString &name) const override { return name; }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    bool isThere() const override;

private:
    bool isGap() const;
    // The action a child stands for, and the child an action is: the row's own action is
    // no child.
    int actionOfChild(int index) const;
    int childOfAction(int action) const;

    QPointer<QWidget> m_view;
    PaintedRows *m_rows;
    int m_row;
    // The buttons' interfaces by action, made when first asked for and kept for the row's life.
    mutable QHash<int, QAccessible::Id> m_buttons;
};

} // namespace kestrio
