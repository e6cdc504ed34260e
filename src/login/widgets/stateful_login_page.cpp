/*
 * Wraps a LoginPage in a widget bound to the shared LoginNotifier. The constructor builds the page
 * from the notifier's current state, fills the page's two link slots, then ties each field's text
 * to the notifier in both directions. Later state changes reach the page through the watch
 * callback. A press of the sign-in button starts a detached log-in, and a failure that has a
 * description becomes an error message. The page must exist before placeLinks and bind run, since
 * both reach it through m_page.
 */
#include "login/widgets/stateful_login_page.h"

#include "api/model/error_description.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "links/widgets/information_widget.h"
#include "links/widgets/link_widget.h"
#include "login/notifier/login_notifier.h"
#include "login/widgets/login_form_field.h"
#include "login/widgets/login_page.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"

#include <QVBoxLayout>

namespace kestrio {

StatefulLoginPage::StatefulLoginPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_notifier(container.watch(loginNotifierProvider, this,
                                 [this](const std::shared_ptr<LoginNotifier> &notifier) {
                                     // The callback is registered before the body creates m_page,
                                     // so it checks for the page first. The page's first state
                                     // comes through Params instead.
                                     if (m_page) {
                                         m_page->setValid(notifier->state().valid);
                                         m_page->setLoggingIn(notifier->state().isLoggingIn);
                                     }
                                 }))
    , m_notifications(container.read(userNotificationsHandlerProvider))
{
    // Read once so the page starts with the notifier's valid and logging-in flags; later changes
    // arrive only through the watch callback.
    const LoginNotifierState state = m_notifier->state();
    m_page = new LoginPage(LoginPage::Params{state.valid, state.isLoggingIn, [this] { signIn(); }});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    placeLinks(container);
    bind();
}

void StatefulLoginPage::placeLinks(ProviderContainer &container)
{
    // Right-aligned under the password field: the slot's stretch comes first.
    m_page->forgotPasswordSlot()->layout()->addWidget(
        new LinkWidget(container, S::login_forgot_password(), LinkedAction::forgotPassword));

    QLayout *information = m_page->informationSlot()->layout();
    // takeAt hands the slot layout's first item to the caller, which deletes it, so the
    // InformationWidget added next takes its place.
    delete information->takeAt(0);
    information->addWidget(new InformationWidget(container));
    // Both slots have just changed, and the focus chain has to be rebuilt to reach the new links.
    m_page->updateTabOrder();
}

void StatefulLoginPage::bind()
{
    using Field = LoginNotifier::Field;
    // Maps each notifier field to the page's widget. The trailing nullptr is returned only for a
    // value outside the three enum cases.
    const auto fieldOf = [this](Field field) -> LoginFormField * {
        switch (field) {
        case Field::email:
            return m_page->emailField();
        case Field::customerNumber:
            return m_page->customerNumberField();
        case Field::password:
            return m_page->passwordField();
        }
        return nullptr;
    };
    for (Field field : {Field::email, Field::customerNumber, Field::password}) {
        LoginFormField *input = fieldOf(field);
        // Each field starts with the notifier's current text. The lambda below holds its own copy
        // of the notifier pointer and the field, not this.
        input->setText(m_notifier->text(field));
        connect(input, &LoginFormField::textEdited, this,
                [notifier = m_notifier, field](const QString &text) { notifier->setText(field, text); });
    }
    // Text changed on the notifier side is pushed back into the matching field. With this as the
    // context object, the connection ends when the widget is destroyed.
    connect(m_notifier.get(), &LoginNotifier::textChanged, this,
            [fieldOf](Field field, const QString &text) { fieldOf(field)->setText(text); });
}

void StatefulLoginPage::signIn()
{
    // The log-in runs as a detached coroutine, so the button's handler returns at once.
    startDetached(runSignIn(), QStringLiteral("Log-in"));
}

QCoro::Task<void> StatefulLoginPage::runSignIn()
{
    // Shared copies: the page may be gone when the log-in ends.
    const std::shared_ptr<LoginNotifier> notifier = m_notifier;
    const std::shared_ptr<UserNotificationsHandler> notifications = m_notifications;
    // login yields an error type on failure and none on success. Success needs nothing here, since
    // the state change reaches the page through the watch.
    const std::optional<ApiErrorType> error = co_await notifier->login();
    if (!error)
        co_return;
    // An error type with no description produces no message at all.
    if (const std::optional<QString> text = ErrorDescription::description(*error))
        notifications->addErrorMessage(*text);
}

} // namespace kestrio
