/*
 * A line edit kept in step both ways with a shared text value. It calls a commit callback when the
 * user submits with "done" or when the field loses focus.
 */
#include "cart/widgets/cart_reference_field.h"

#include "platform/state/text_field_value.h"

#include <QPointer>

namespace kestrio {

CartReferenceField::CartReferenceField(TextFieldValue *value, std::function<void()> onCommit, QWidget *parent)
    : InputField({.onSubmitted =
                      [this](const QString &) {
                          if (m_onCommit)
                              m_onCommit();
                      },
                  .textInputAction = TextInputAction::done},
                 parent)
    , m_onCommit(std::move(onCommit))
{
    setText(value ? value->text() : QString());
    if (value) {
        // The guarded pointer lets the edit handler stop writing once the value object is gone.
        QPointer<TextFieldValue> bound(value);
        connect(this, &QLineEdit::textEdited, this, [bound](const QString &text) {
            if (bound)
                bound->setText(text);
        });
        connect(value, &TextFieldValue::textChanged, this, [this](const QString &text) {
            // Only a different text is written back, so an echo of the user's own edit does not
            // reset the line edit.
            if (text != this->text())
                setText(text);
        });
    }
}

void CartReferenceField::focusOutEvent(QFocusEvent *e)
{
    // The base handling runs first, then the commit, so leaving the field commits even when "done"
    // was never pressed.
    InputField::focusOutEvent(e);
    if (m_onCommit)
        m_onCommit();
}

} // namespace kestrio
