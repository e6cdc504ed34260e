#pragma once

#include <QWidget>

namespace kestrio {

class DefaultButton;
class InputField;

// The dialog that asks for an order amount: a text field and "Cancel" / "OK". OK closes the
// dialog with the number read from the text (0 when the text is no whole number that
// fits); Cancel and a tap beside it close it without a result.
class NumberInputDialog : public QWidget {
    Q_OBJECT

public:
    explicit NumberInputDialog(const QString &text, QWidget *parent = nullptr);

    InputField *field() const { return m_field; }
    DefaultButton *cancelButton() const { return m_cancel; }
    DefaultButton *okButton() const { return m_ok; }

    // The whole number in the text, or 0 when it is none (letters, too large, empty).
    static int readNumber(const QString &text);

private:
    InputField *m_field;
    DefaultButton *m_cancel;
    DefaultButton *m_ok;
};

} // namespace kestrio
