#pragma once

#include "settings/model/settings_notifier_state.h"
#include "settings/pages/settings_page_actions.h"
#include "widgets/foundation/layout_state_watch.h"

#include <QPointer>
#include <QWidget>

namespace kestrio {

class DefaultButton;
class InformationWidget;
class ProviderContainer;
class SettingsInformationLabel;
class SettingsSwitch;

// The content of the settings dialog: the customer's data, Switch Customer, Logout, the
// demo-mode switch, Edit Filters and the information links; in one column when narrow,
// with the data and the two buttons side by side when wide.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    SettingsPage(ProviderContainer &container, const SettingsNotifierState &values,
                 SettingsPageActions actions, QWidget *parent = nullptr);

    // Shows new values without building the page again.
    void setValues(const SettingsNotifierState &values);
    const SettingsNotifierState &values() const { return m_values; }
    LayoutVariant variant() const { return m_variant; }

    DefaultButton *switchCustomerButton() const { return m_switchCustomer; }
    DefaultButton *logoutButton() const { return m_logout; }
    DefaultButton *editFiltersButton() const { return m_editFilters; }
    SettingsSwitch *demoModeSwitch() const { return m_switch; }
    SettingsInformationLabel *emailLabel() const { return m_email; }
    SettingsInformationLabel *nameLabel() const { return m_name; }
    SettingsInformationLabel *numberLabel() const { return m_number; }

protected:
    bool event(QEvent *e) override;

private:
    void build(LayoutVariant variant);

    ProviderContainer &m_container;
    SettingsNotifierState m_values;
    SettingsPageActions m_actions;
    LayoutVariant m_variant = LayoutVariant::small;
    bool m_built = false;
    LayoutStateWatch m_layoutWatch{this, [this](LayoutVariant variant) { build(variant); }};
    QPointer<QWidget> m_body;
    DefaultButton *m_switchCustomer = nullptr;
    DefaultButton *m_logout = nullptr;
    DefaultButton *m_editFilters = nullptr;
    SettingsSwitch *m_switch = nullptr;
    SettingsInformationLabel *m_email = nullptr;
    SettingsInformationLabel *m_name = nullptr;
    SettingsInformationLabel *m_number = nullptr;
};

} // namespace kestrio
