#pragma once

#include "common/user/user_data.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace kestrio {

class ProviderContainer;
class SettingsNotifier;
class SettingsPage;
class UserDataNotifier;

// The settings page bound to the settings state holder and the current user.
class StatefulSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit StatefulSettingsPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~StatefulSettingsPage() override;

    SettingsPage *page() const { return m_page; }

    // The ship-to numbers the filter offers: those of the user's organisation, in their
    // order, without parties that have none.
    static QStringList shipToChoices(const std::optional<UserData> &user);

    void switchCustomer();
    QCoro::Task<> logout();
    void editFilters();

Q_SIGNALS:
    // The filter dialog has been opened (tests wait for it).
    void filterDialogOpened(QWidget *dialog);

private:
    void closeDialog();

    ProviderContainer &m_container;
    std::shared_ptr<SettingsNotifier> m_settings;
    std::shared_ptr<UserDataNotifier> m_userData;
    SettingsPage *m_page;
};

} // namespace kestrio
