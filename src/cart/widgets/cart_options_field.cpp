/*
 * A plain-text edit kept in step both ways with a TextFieldValue; it commits through m_onCommit on
 * Return or Enter without Shift, and on losing the focus.
 */
#include "cart/widgets/cart_options_field.h"

#include "platform/state/text_field_value.h"
#include "widgets/foundation/key_stroke_gate.h"

#include <QKeyEvent>
#include <QPointer>

namespace kestrio {

CartOptionsField::CartOptionsField(TextFieldValue *value, std::function<void()> onCommit, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_onCommit(std::move(onCommit))
{
    setTabChangesFocus(true);
    // Its Return commits: a held one commits once and types nothing.
    KeyStrokeGate::setReturnActs(this);
    setPlainText(value ? value->text() : QString());
    if (value) {
        // Held weakly: once the value is destroyed, edits are no longer written back to it.
        QPointer<TextFieldValue> bound(value);
        connect(this, &QPlainTextEdit::textChanged, this, [this, bound] {
            if (bound)
                bound->setText(toPlainText());
        });
        connect(value, &TextFieldValue::textChanged, this, [this](const QString &text) {
            // Skipped when equal, so the write-back from this field's own textChanged does not
            // reset its text and cursor.
            if (text != toPlainText())
                setPlainText(text);
        });
    }
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(mid); border-radius: 8px; }"
                                 "QPlainTextEdit:focus { border: 2px solid palette(highlight); }"));
}

QSize CartOptionsField::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    // Three lines tall plus 16 for frame and margins; the width is the base class's.
    return {QPlainTextEdit::sizeHint().width(), 3 * line + 16};
}

void CartOptionsField::keyPressEvent(QKeyEvent *e)
{
    // With Shift held the key falls through to the base class and starts a new line.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::ShiftModifier)) {
        if (m_onCommit)
            m_onCommit();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CartOptionsField::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    // Commits after the base class has handled the focus loss.
    if (m_onCommit)
        m_onCommit();
}

} // namespace kestrio
