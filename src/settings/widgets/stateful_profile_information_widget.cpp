/*
 * Puts a profile entry in a margin-free layout and keeps its name and number in step with the
 * user-data notifier. On a tap it copies the current user into the settings notifier and then
 * opens the settings dialog.
 */
#include "settings/widgets/stateful_profile_information_widget.h"

#include "common/user_data_notifier.h"
#include "platform/state/provider_container.h"
#include "settings/pages/settings_dialog.h"
#include "settings/provider/settings_notifier_provider.h"
#include "widgets/controls/profile_information_widget.h"
#include "widgets/foundation/dialog_host.h"

#include <QVBoxLayout>

namespace kestrio {

StatefulProfileInformationWidget::StatefulProfileInformationWidget(ProviderContainer &container,
                                                                   QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_entry(new ProfileInformationWidget({}, {}, [this] { openSettings(); }))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_entry);
    setMaximumWidth(ProfileInformationWidget::kMaxWidth);

    // Used for the first display and for every later change. With no user both texts are empty,
    // and a user without a customer name shows an empty name.
    const auto show = [this](const std::shared_ptr<UserDataNotifier> &users) {
        const std::optional<UserData> &user = users->state();
        m_entry->setValues(user ? user->customerName.value_or(QString()) : QString(),
                           user ? user->customerNumber : QString());
    };
    // watch registers the callback and returns the notifier, which is shown at once so the entry
    // is filled before any change arrives.
    show(container.watch(userDataNotifierProvider, this,
                         std::function<void(const std::shared_ptr<UserDataNotifier> &)>(show)));
}

void StatefulProfileInformationWidget::openSettings()
{
    const std::shared_ptr<UserDataNotifier> users = m_container.read(userDataNotifierProvider);
    // The settings state is set before the host check, so it is refreshed even when no dialog can
    // be opened.
    m_container.read(settingNotifierProvider)->setState(SettingsNotifier::stateFromUser(users->state()));
    if (!DialogHost::of(this))
        return;
    Q_EMIT settingsOpened(SettingsDialog::open(m_container, this));
}

} // namespace kestrio
