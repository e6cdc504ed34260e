#pragma once

#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/default_button.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace kestrio {

class LoginFormField;

// The log-in form as a page: logo, welcome, the three fields and the sign-in
// button (a spinner while a log-in runs), on the page gradient, at most 370
// wide on wide layouts, scrolling vertically.
class LoginPage : public QWidget {
    Q_OBJECT

public:
    struct Params {
        bool valid = false;
        bool isLoggingIn = false;
        // Pressing the button always runs it; it does nothing while the form is not valid.
        std::function<void()> onLogin;
    };

    explicit LoginPage(Params params, QWidget *parent = nullptr);

    void setValid(bool valid);
    void setLoggingIn(bool loggingIn);
    [[nodiscard]] bool isValid() const { return m_params.valid; }
    [[nodiscard]] bool isLoggingIn() const { return m_params.isLoggingIn; }

    [[nodiscard]] LoginFormField *emailField() const { return m_email; }
    [[nodiscard]] LoginFormField *customerNumberField() const { return m_customerNumber; }
    [[nodiscard]] LoginFormField *passwordField() const { return m_password; }
    // None while a log-in runs.
    [[nodiscard]] DefaultButton *signInButton() const { return m_signIn; }
    [[nodiscard]] CircularProgressIndicator *progressIndicator() const { return m_progress; }
    // Places kept for the password-reset link (right-aligned row) and the
    // block of information links below the button.
    [[nodiscard]] QWidget *forgotPasswordSlot() const { return m_forgotPasswordSlot; }
    [[nodiscard]] QWidget *informationSlot() const { return m_informationSlot; }

    // Puts the focus chain in reading order: the three fields, what the password-reset
    // slot holds, the sign-in button, then the information links. Called again whenever
    // a slot's content or the button changes.
    void updateTabOrder();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void focusFirstEmptyField();
    void rebuildAction();
    void submit();

    Params m_params;
    LoginFormField *m_email = nullptr;
    LoginFormField *m_customerNumber = nullptr;
    LoginFormField *m_password = nullptr;
    QWidget *m_forgotPasswordSlot = nullptr;
    QWidget *m_informationSlot = nullptr;
    QVBoxLayout *m_actionLayout = nullptr;
    QPointer<DefaultButton> m_signIn;
    QPointer<CircularProgressIndicator> m_progress;
};

} // namespace kestrio
