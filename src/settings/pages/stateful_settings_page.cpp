/*
 * Binds the settings page to the settings notifier and the current user. The constructor watches
 * the notifier provider, so each new state, or a new notifier, reaches the page through setValues,
 * and it reads the user notifier for the filter dialog. The page's actions route to the notifier:
 * demo mode goes straight to setProhibitOrder, Switch Customer and Logout run a log-out and close
 * the dialog, and Edit Filters opens the ship-to dialog, whose apply step calls applyShipToFilter.
 */
#include "settings/pages/stateful_settings_page.h"

#include "common/user_data_notifier.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "settings/notifier/settings_notifier.h"
#include "settings/pages/settings_page.h"
#include "settings/provider/settings_notifier_provider.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/modal_overlay.h"

#include <QDebug>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The filter dialog awaits this before it closes itself.
QCoro::Task<> applyFilter(std::shared_ptr<SettingsNotifier> settings, QStringList selected)
{
    // The result is dropped because applyShipToFilter has already logged and reported any failure.
    co_await settings->applyShipToFilter(std::move(selected));
}

} // namespace

StatefulSettingsPage::StatefulSettingsPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
{
    // m_settings is set from the watch's return value and again in the callback, so the actions
    // always reach the current notifier.
    m_settings = container.watch(settingNotifierProvider, this,
                                 [this](const std::shared_ptr<SettingsNotifier> &settings) {
                                     m_settings = settings;
                                     // A notifier with no state yet gives the page an empty
                                     // snapshot.
                                     m_page->setValues(settings->state().value_or(SettingsNotifierState{}));
                                 });
    m_userData = container.read(userDataNotifierProvider);

    SettingsPageActions actions;
    actions.switchCustomer = [this] { switchCustomer(); };
    actions.logout = [this] { logout(); };
    actions.demoModeChanged = [this](bool value) { m_settings->setProhibitOrder(value); };
    actions.editFilters = [this] { editFilters(); };
    m_page = new SettingsPage(container, m_settings->state().value_or(SettingsNotifierState{}),
                              std::move(actions));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
}

StatefulSettingsPage::~StatefulSettingsPage() = default;

QStringList StatefulSettingsPage::shipToChoices(const std::optional<UserData> &user)
{
    QStringList choices;
    // Any missing level (no user, no organisation, no party list) gives an empty list.
    if (!user || !user->organisation || !user->organisation->shipToParties)
        return choices;
    for (const ShipToParty &party : *user->organisation->shipToParties) {
        if (party.shipTo)
            choices.append(*party.shipTo);
    }
    return choices;
}

void StatefulSettingsPage::switchCustomer()
{
    // The dialog goes at once; the log-out finishes behind it.
    startDetached(
        [](std::shared_ptr<SettingsNotifier> settings) -> QCoro::Task<> {
            // The coroutine holds its own shared_ptr to the notifier, so the log-out does not
            // depend on this page, which closing the dialog may destroy.
            co_await settings->logout();
        }(m_settings),
        QStringLiteral("Log-out"));
    closeDialog();
}

QCoro::Task<> StatefulSettingsPage::logout()
{
    // Unlike switchCustomer, this keeps the dialog open until the log-out ends; the QPointer tells
    // whether the page was destroyed meanwhile, so closeDialog only runs on a live page.
    QPointer<StatefulSettingsPage> self(this);
    try {
        co_await m_settings->logout();
    } catch (...) {
        qWarning() << "Log-out failed by an unexpected error";
    }
    if (self)
        self->closeDialog();
}

void StatefulSettingsPage::closeDialog()
{
    ModalOverlay::dismissFrom(this);
}

void StatefulSettingsPage::editFilters()
{
    // The user is read once, when the dialog opens: the choices and the current selection come
    // from this snapshot. The dialog holds its own notifier pointer, so applying still works if
    // this page is gone.
    const std::optional<UserData> user = m_userData->state();
    const std::shared_ptr<SettingsNotifier> settings = m_settings;
    auto *dialog = new ShipByPartyFilterDialog(
        [settings](QStringList selected) { return applyFilter(settings, std::move(selected)); },
        shipToChoices(user), user ? user->selectedShipToParties : std::nullopt,
        S::settings_ship_to_party_filter_dialog_header(), S::settings_ship_to_party_filter_dialog_button());
    startDetached(DefaultDialog::show(this, dialog), QStringLiteral("Ship-to filter dialog"));
    Q_EMIT filterDialogOpened(dialog);
}

} // namespace kestrio
