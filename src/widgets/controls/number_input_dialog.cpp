/*
 * Builds the amount dialog: a title, a digits-only input field that starts filled and selected,
 * and Cancel and OK buttons aligned to the right at the bottom. Both buttons close the dialog
 * through ModalOverlay::dismissFrom, and OK also passes the number parsed by readNumber. Return in
 * the field clicks OK.
 */
#include "widgets/controls/number_input_dialog.h"

#include "l10n/s.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/modal_overlay.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {
constexpr int kDialogMinWidth = 280;
} // namespace

int NumberInputDialog::readNumber(const QString &text)
{
    bool ok = false;
    // toInt clears ok for empty text, letters or a value outside the int range, and then 0 is
    // returned. For example, "12" gives 12 and "12a" gives 0.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

NumberInputDialog::NumberInputDialog(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(S::product_amount_dialog_title());
    const Theme &t = currentTheme();
    auto *title = new WrappedLabel(S::product_amount_dialog_title(), this);
    title->setFont(t.textTheme.titleLarge.font());
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, t.textTheme.titleLarge.color);
    title->setPalette(pal);

    m_field = new InputField(
        {.hint = S::product_amount_dialog_enter_number_hint(), .textInputAction = TextInputAction::done},
        this);
    m_field->setAccessibleName(S::product_amount_dialog_enter_number_hint());
    m_field->setText(text);
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    // Selected so that the first keystroke replaces the given amount.
    m_field->selectAll();

    const auto button = [this](const QString &label) {
        // Built with an empty handler; the real handlers are set just below, once both buttons
        // exist and OK can read the field.
        return new DefaultButton({.onPressed = [] {},
                                  .fontSize = currentTheme().textTheme.labelLarge.pixelSize,
                                  .label = label,
                                  .shrink = true,
                                  .fontWeight = 500,
                                  .paddingSize = FixedPaddingSize::small,
                                  .radius = 4},
                                 this);
    };
    m_cancel = button(S::product_amount_dialog_cancel_btn());
    m_ok = button(S::product_amount_dialog_ok_btn());
    m_cancel->setOnPressed([this] { ModalOverlay::dismissFrom(this); });
    // The field's text is read when OK is pressed, not when the dialog is built.
    m_ok->setOnPressed([this] { ModalOverlay::dismissFrom(this, readNumber(m_field->text())); });
    // Return triggers OK's click, the same path as pressing the button, so it closes the dialog
    // with the number.
    m_field->connect(m_field, &QLineEdit::returnPressed, m_ok, &QAbstractButton::click);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(8, 8, 8, 8);
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(m_cancel);
    actions->addWidget(m_ok);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *body = new QVBoxLayout;
    // The body is padded 24 with 20 between title and field; the action row below has its own
    // padding of 8.
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(20);
    body->addWidget(title);
    body->addWidget(m_field);
    column->addLayout(body);
    column->addLayout(actions);
    setMinimumWidth(kDialogMinWidth);
}

} // namespace kestrio
