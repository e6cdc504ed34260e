/*
 * Sets up a visible window holding the real stateful login page under a notifications toaster, on
 * a provider container whose API notifier, login repository and app state are the SessionFixture
 * objects. The constructor overrides providers before building the page, so the page reads the
 * overridden ones. Helpers drive the page as a user would: typing into its three inputs, clicking
 * sign-in and reading the snack bar shown by the window.
 */
#pragma once

#include "session_fixture.h"

#include "api/provider/provider.h"
#include "app/app_state_notifier.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "common/widgets/user_notifications_toaster.h"
#include "login/notifier/login_notifier.h"
#include "login/widgets/login_form_field.h"
#include "login/widgets/login_page.h"
#include "login/widgets/stateful_login_page.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_ref.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QTest>

namespace kestrio::test {

// The real page in a window with the toaster above it, on providers that
// point at the fake backend and an in-memory protected storage.
struct LoginPageFixture : SessionFixture {
    ProviderContainer container;
    // Built with a default Decision, then set to loggedOut in the constructor.
    std::shared_ptr<AppStateNotifier> appState =
        std::make_shared<AppStateNotifier>(AppStateNotifier::Decision());
    ScaffoldMessenger window;
    StatefulLoginPage *page = nullptr;

    LoginPageFixture()
    {
        appState->setAppState(AppState::loggedOut);
        // These overrides must come before the page is created, so that the page and the tests act
        // on the same notifier, repository and state.
        container.overrideWithValue(apiNotifierProvider, apiNotifier);
        container.overrideWithValue(loginRepositoryProvider, repository);
        container.overrideWithValue(appStateProvider, appState);
        // The login notifier is built from the container's providers and is given the two
        // demonstration logins from SessionFixture.
        container.overrideWith(loginNotifierProvider, [](ProviderRef &ref) {
            return std::make_shared<LoginNotifier>(
                ref.read(apiNotifierProvider), ref.read(appStateProvider), ref.read(loginRepositoryProvider),
                ref.read(userDataNotifierProvider),
                QList<DemoLogin>{DemoLogin{demoEmail, demoCustomerNumber, demoPassword},
                                 DemoLogin{demo2Email, demo2CustomerNumber, demo2Password}});
        });
        // The page pointer is kept so the helpers can reach the inner LoginPage.
        page = new StatefulLoginPage(container);
        // The layout class comes from the window, as under the application's root.
        auto *layoutState = new LayoutState;
        layoutState->setContent(page);
        window.setContent(
            new UserNotificationsToaster(container.read(userNotificationsHandlerProvider), layoutState));
        window.resize(800, 1000);
        // The window is shown because pressSignIn checks that the button is visible before
        // clicking it.
        window.show();
    }

    [[nodiscard]] LoginPage *loginPage() const { return page->page(); }
    [[nodiscard]] std::shared_ptr<UserDataNotifier> userData()
    {
        return container.read(userDataNotifierProvider);
    }

    // Sends real key events to each input, so the page's own change handling runs, as it would for
    // a user.
    void type(const QString &email, const QString &customerNumber, const QString &password) const
    {
        QTest::keyClicks(loginPage()->emailField()->input(), email);
        QTest::keyClicks(loginPage()->customerNumberField()->input(), customerNumber);
        QTest::keyClicks(loginPage()->passwordField()->input(), password);
    }
    void pressSignIn() const
    {
        // The QVERIFY failures return only from this helper, not from the calling test.
        DefaultButton *button = loginPage()->signInButton();
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    [[nodiscard]] QString snackBarText() const
    {
        // Returns an empty string when no snack bar is showing.
        return window.currentSnackBar() ? window.currentSnackBar()->snackBar().text : QString();
    }
};

} // namespace kestrio::test
