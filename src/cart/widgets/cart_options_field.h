#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace kestrio {

class TextFieldValue;

// The comment field of a half: up to three lines, bound to a text value.
// It commits when Enter ("done") is pressed or it loses the focus; Shift+Enter
// starts a new line.
class CartOptionsField : public QPlainTextEdit {
    Q_OBJECT

public:
    CartOptionsField(TextFieldValue *value, std::function<void()> onCommit, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    std::function<void()> m_onCommit;
};

} // namespace kestrio
