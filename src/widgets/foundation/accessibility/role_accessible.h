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
    bool isPressable() const;
};

} // namespace kestrio
