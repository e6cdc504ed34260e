#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <memory>

class QAction;
class QMenu;

namespace kestrio {

// The opened menu of a button that opens one (MenuButtonAccessible): found in the button,
// where it opened, with one child per entry (PopupMenuItemAccessible). The menu has the
// keys while it is open; its entry that has them reports them, not the menu as well. Its
// entries go as it closes: their accessibles are ended then.
class PopupMenuAccessible : public QAccessibleWidget {
public:
    // Whether `widget` is a menu opened by a button that opens one.
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit PopupMenuAccessible(QMenu *menu);
    ~PopupMenuAccessible() override;

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

private:
    [[nodiscard]] QMenu *menu() const;
    void endItems();

    // The entries' interfaces, made when first asked for and kept while the menu is open.
    mutable QHash<const QAction *, QAccessible::Id> m_children;
    // The context of the connection that ends them.
    std::unique_ptr<QObject> m_menuWatch = std::make_unique<QObject>();
};

} // namespace kestrio
