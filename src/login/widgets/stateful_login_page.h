#pragma once

#include <QCoroTask>
#include <QWidget>

#include <memory>

namespace kestrio {

class LoginNotifier;
class LoginPage;
class ProviderContainer;
class UserNotificationsHandler;

// The log-in page bound to its state holder: the fields edit the notifier's
// texts, the notifier's state drives the button, and a failed log-in is
// reported as a user notification (a red snack bar).
class StatefulLoginPage : public QWidget {
    Q_OBJECT

public:
    explicit StatefulLoginPage(ProviderContainer &container, QWidget *parent = nullptr);

    [[nodiscard]] LoginPage *page() const { return m_page; }

private:
    void placeLinks(ProviderContainer &container);
    void bind();
    void signIn();
    QCoro::Task<void> runSignIn();

    std::shared_ptr<LoginNotifier> m_notifier;
    std::shared_ptr<UserNotificationsHandler> m_notifications;
    LoginPage *m_page = nullptr;
};

} // namespace kestrio
