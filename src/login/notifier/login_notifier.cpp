/*
 * Holds the log-in form's three texts and runs the log-in. Each setText that changes a text emits
 * textChanged and recomputes the state's valid flag through isValid. login runs only when that
 * flag is set: it marks isLoggingIn, then awaits the repository with copies of the texts. On
 * success it stores the user, switches the app state to logged in and empties the texts through
 * setText. Demo logins from the settings are matched before the request and turn on demo mode in
 * the ApiNotifier.
 */
#include "login/notifier/login_notifier.h"

#include "api/notifier/api_notifier.h"
#include "api/provider/provider.h"
#include "common/app_state_switch.h"
#include "common/user_data_notifier.h"
#include "login/repository/login_repository.h"
#include "platform/settings/app_settings.h"
#include "platform/state/provider_ref.h"

#include <QPointer>

#include <algorithm>

namespace kestrio {

LoginNotifier::LoginNotifier(std::shared_ptr<ApiNotifier> apiNotifier,
                             std::shared_ptr<AppStateSwitch> appState,
                             std::shared_ptr<LoginRepository> loginRepository,
                             std::shared_ptr<UserDataNotifier> userDataNotifier, QList<DemoLogin> demoLogins,
                             QObject *parent)
    : Notifier<LoginNotifierState>(LoginNotifierState{}, parent)
    , m_apiNotifier(std::move(apiNotifier))
    , m_appState(std::move(appState))
    , m_loginRepository(std::move(loginRepository))
    , m_userDataNotifier(std::move(userDataNotifier))
    , m_demoLogins(std::move(demoLogins))
{
}

// A function-local static, built on the first call and shared by every caller after that.
const QRegularExpression &LoginNotifier::emailPattern()
{
    // An RFC 5322 address (quoted local parts and address literals included),
    // deliberately without anchors.
    static const QRegularExpression pattern(QStringLiteral(
        R"re((?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\[(?:(?:(2(5[0-5]|[0-4][0-9])|1[0-9][0-9]|[1-9]?[0-9]))\.){3}(?:(2(5[0-5]|[0-4][0-9])|1[0-9][0-9]|[1-9]?[0-9])|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\]))re"));
    return pattern;
}

bool LoginNotifier::isValid(const QString &email, const QString &customerNumber, const QString &password)
{
    // The blank checks come first, so the pattern runs only when all three texts hold something.
    // The e-mail is matched untrimmed, but surrounding spaces do not stop a match because the
    // pattern is unanchored.
    return !email.trimmed().isEmpty() && !customerNumber.trimmed().isEmpty() && !password.trimmed().isEmpty()
           && emailPattern().match(email).hasMatch();
}

QString LoginNotifier::text(Field field) const
{
    switch (field) {
    case Field::email:
        return m_email;
    case Field::customerNumber:
        return m_customerNumber;
    case Field::password:
        return m_password;
    }
    // Gives an empty text for a value outside the enum.
    return {};
}

void LoginNotifier::setText(Field field, const QString &text)
{
    QString *target = nullptr;
    switch (field) {
    case Field::email:
        target = &m_email;
        break;
    case Field::customerNumber:
        target = &m_customerNumber;
        break;
    case Field::password:
        target = &m_password;
        break;
    }
    // An equal text changes nothing: no signal is sent and nothing is revalidated. A value outside
    // the enum leaves target null.
    if (!target || *target == text)
        return;
    *target = text;
    Q_EMIT textChanged(field, text);
    validate();
}

void LoginNotifier::validate()
{
    // isLoggingIn is carried over, so typing during a log-in does not clear it.
    setState(LoginNotifierState{isValid(m_email, m_customerNumber, m_password), state().isLoggingIn});
}

QCoro::Task<std::optional<ApiErrorType>> LoginNotifier::login()
{
    if (!state().valid)
        co_return std::nullopt;
    setState(LoginNotifierState{state().valid, true});

    // Copies are taken before the await, so edits during the request do not change what is sent.
    const QString email = m_email;
    const QString customerNumber = m_customerNumber;
    const QString password = m_password;
    const bool demo = std::any_of(m_demoLogins.cbegin(), m_demoLogins.cend(), [&](const DemoLogin &login) {
        return login.matches(email, customerNumber, password);
    });
    // Turned on before the request and not turned off if the log-in fails.
    if (demo)
        m_apiNotifier->enableDemoMode();

    QPointer<LoginNotifier> self(this);
    // The local shared_ptr keeps the repository alive while suspended, even if the notifier goes
    // away.
    const std::shared_ptr<LoginRepository> repository = m_loginRepository;
    const LoginOutcome outcome = co_await repository->login(customerNumber, email, password);
    // If the notifier was destroyed or disposed during the request, the result is returned without
    // touching its state.
    if (!self || self->isDisposed())
        co_return outcome.isSuccess() ? std::nullopt : std::optional<ApiErrorType>(outcome.errorType());

    setState(LoginNotifierState{state().valid, false});
    if (!outcome.isSuccess())
        co_return outcome.errorType();

    // The user is stored before the app state switches, so it is already in place when loggedIn is
    // set.
    m_userDataNotifier->setUserData(outcome.user());
    m_appState->setAppState(AppState::loggedIn);
    // Emptied through setText, so textChanged is sent for each field and valid becomes false
    // again.
    setText(Field::email, QString());
    setText(Field::customerNumber, QString());
    setText(Field::password, QString());
    co_return std::nullopt;
}

const Provider<std::shared_ptr<LoginNotifier>>
    loginNotifierProvider(QStringLiteral("loginNotifierProvider"), [](ProviderRef &ref) {
        // Settings are read each time this factory runs; the two demo logins are fixed in the
        // notifier it builds.
        const AppSettings settings = AppSettings::load();
        return std::make_shared<LoginNotifier>(
            ref.read(apiNotifierProvider), ref.read(appStateSwitchProvider),
            ref.read(loginRepositoryProvider), ref.read(userDataNotifierProvider),
            QList<DemoLogin>{settings.demo1, settings.demo2});
    });

} // namespace kestrio
