#pragma once

#include "widgets/controls/input_field.h"

#include <functional>

namespace kestrio {

class TextFieldValue;

// The customer-order-number field, bound to the cart's text value; it commits
// on "done" and when it loses the focus, never while the user types.
class CartReferenceField : public InputField {
    Q_OBJECT

public:
    CartReferenceField(TextFieldValue *value, std::function<void()> onCommit, QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    std::function<void()> m_onCommit;
};

} // namespace kestrio
