#pragma once

#include <QAccessibleWidget>

namespace kestrio {

// The accessible of a widget given a role by setAccessibleRole.
class RoleAccessible : public QAccessibleWidget {
public:
    // The dynamic property that holds the role.
    static constexpr const char *kRoleProperty = "kestrioAccessibleRole";

    RoleAccessible(QWidget *widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // What the reader's action does that the Space key does: press a button, a tab or a
    // link, toggle a check box; "" for other roles.
    QString tapAction() const;
};

} // namespace kestrio
