#pragma once

#include "api/model/api_error_type.h"
#include "login/notifier/login_notifier_state.h"
#include "platform/settings/demo_login.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"

#include <QCoroTask>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <optional>

namespace kestrio {

class ApiNotifier;
class AppStateSwitch;
class LoginRepository;
class UserDataNotifier;

// The log-in form: its three texts, whether they may be sent, and the log-in
// itself. The texts live here, not in the page, so that they survive page
// switches within a run; only a successful log-in empties them.
class LoginNotifier : public Notifier<LoginNotifierState> {
    Q_OBJECT

public:
    enum class Field { email, customerNumber, password };

    LoginNotifier(std::shared_ptr<ApiNotifier> apiNotifier, std::shared_ptr<AppStateSwitch> appState,
                  std::shared_ptr<LoginRepository> loginRepository,
                  std::shared_ptr<UserDataNotifier> userDataNotifier, QList<DemoLogin> demoLogins,
                  QObject *parent = nullptr);

    // Case-sensitive and unanchored: a match anywhere in the text counts.
    [[nodiscard]] static const QRegularExpression &emailPattern();
    // The rule of `valid`: three texts that are not blank once trimmed, and
    // an e-mail text (as typed) in which the pattern finds an address.
    [[nodiscard]] static bool isValid(const QString &email, const QString &customerNumber,
                                      const QString &password);

    [[nodiscard]] QString text(Field field) const;
    // Every change of a text recomputes `valid`.
    void setText(Field field, const QString &text);
    [[nodiscard]] QString email() const { return m_email; }
    [[nodiscard]] QString customerNumber() const { return m_customerNumber; }
    [[nodiscard]] QString password() const { return m_password; }

    void validate();

    // None on success or when the form is not valid (nothing is done then);
    // otherwise why the log-in failed. The texts are sent as typed. A
    // demonstration log-in turns demonstration mode on first, and it stays on.
    QCoro::Task<std::optional<ApiErrorType>> login();

Q_SIGNALS:
    // A text was set, by the page or by the notifier itself (emptied).
    void textChanged(kestrio::LoginNotifier::Field field, const QString &text);

private:
    std::shared_ptr<ApiNotifier> m_apiNotifier;
    std::shared_ptr<AppStateSwitch> m_appState;
    std::shared_ptr<LoginRepository> m_loginRepository;
    std::shared_ptr<UserDataNotifier> m_userDataNotifier;
    QList<DemoLogin> m_demoLogins;
    QString m_email;
    QString m_customerNumber;
    QString m_password;
};

// Kept for the whole run, so the typed texts survive page switches.
extern const Provider<std::shared_ptr<LoginNotifier>> loginNotifierProvider;

} // namespace kestrio
