#pragma once

#include "widgets/foundation/accessibility/part_accessible.h"

#include <QPointer>

class QAction;
class QMenu;

namespace kestrio {

// An entry of an opened menu (PopupMenuAccessible): named by its text, it reports the keys
// while it is the menu's active entry, and the reader's press chooses it as Return does. The
// menu ends it as it closes.
class PopupMenuItemAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    PopupMenuItemAccessible(QMenu *menu, QAction *action);

    [[nodiscard]] QAction *action() const { return m_action; }

    bool isThere() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

} // namespace kestrio
