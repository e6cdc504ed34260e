#include "app/widgets/ostrel_app.h"

#include "app/app_state_notifier.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/main_tab_navigation.h"
#include "app/widgets/state_switch_widget.h"
#include "app/widgets/storage_error_page.h"
#include "cart/widgets/cart_message_toaster.h"
#include "common/user_notifications_handler.h"
#include "common/widgets/user_notifications_toaster.h"
#include "login/widgets/stateful_login_page.h"
#include "platform/state/provider_container.h"
#include "theme/application_fonts.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/progress_overlay.h"
#include "widgets/foundation/scaffold_messenger.h"

#include <QVBoxLayout>

namespace kestrio {

namespace {

void fill(QWidget *host, QWidget *child)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
}

} // namespace

OstrelApp::OstrelApp(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
{
    setWindowTitle(title());
    setObjectName(QStringLiteral("ostrelApp"));

    // From the outside in: dialogs of the root navigator, snack bars, the progress
    // overlay of the cart's sending, the toasters, the layout class, the page switcher.
    auto *dialogs = new DialogHost;
    auto *messenger = new ScaffoldMessenger;
    m_progressOverlay = new ProgressOverlay;
    auto *layoutState = new LayoutState;

    QList<StateSwitchWidget::PageBuilder> builders;
    for (AppState state :
         {AppState::loading, AppState::loggedIn, AppState::loggedOut, AppState::storageError})
        builders.append([this, state](QWidget *pageParent) { return buildPage(state, pageParent); });
    m_switcher = new StateSwitchWidget(builders);

    layoutState->setContent(m_switcher);
    // The toasters sit above the page switcher, so their subscriptions outlive page changes.
    auto *cartToaster = new CartMessageToaster(m_container, layoutState);
    auto *notificationsToaster =
        new UserNotificationsToaster(m_container.read(userNotificationsHandlerProvider), cartToaster);
    m_progressOverlay->setContent(notificationsToaster);
    messenger->setContent(m_progressOverlay);
    dialogs->setContent(messenger);
    fill(this, dialogs);

    const AppState initial =
        m_container.watch(appStateProvider.select([](const auto &notifier) { return notifier->state(); }),
                          this, [this](const AppState &state) { showState(state); });
    showState(initial);
}

OstrelApp::~OstrelApp() = default;

void OstrelApp::showState(AppState state)
{
    if (m_switcher)
        m_switcher->setIndex(appStatePosition(state));
}

QWidget *OstrelApp::buildPage(AppState state, QWidget *parent)
{
    // Every page but the loading page draws text: the fonts must be there first (start-up
    // registers them only after the loading page's first paint).
    if (state != AppState::loading)
        registerApplicationFonts();
    switch (state) {
    case AppState::loading:
        return new LoadingPage(parent);
    case AppState::loggedIn:
        return new MainTabNavigation(m_container, parent);
    case AppState::loggedOut:
        return new StatefulLoginPage(m_container, parent);
    case AppState::storageError:
        return new StorageErrorPage(parent);
    }
    return new QWidget(parent);
}

} // namespace kestrio
