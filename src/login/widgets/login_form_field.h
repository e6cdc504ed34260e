#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace kestrio {

class InputField;

// One field of the log-in form: a label above a single-line input.
class LoginFormField : public QWidget {
    Q_OBJECT

public:
    LoginFormField(const QString &label, const QString &hint, bool obscureText, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // Does not emit textEdited.
    void setText(const QString &text);
    [[nodiscard]] InputField *input() const { return m_input; }
    [[nodiscard]] QLabel *label() const { return m_label; }

Q_SIGNALS:
    // Typed, pasted or cleared by the user.
    void textEdited(const QString &text);
    // Return or keypad Enter in the input.
    void submitted();

private:
    QLabel *m_label;
    InputField *m_input = nullptr;
};

} // namespace kestrio
