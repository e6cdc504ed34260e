/*
 * Builds the dialog shown after a cart is sent: an icon, centred lines of text and one or two
 * buttons that close the surrounding modal overlay with an answer. success picks the re-order or
 * request texts by cart type, in that type's colour; failure uses the error colour and adds the
 * result's message as a third line. The first line is the title, the rest messages, the third in
 * the secondary style. Each label gets an indexed object name, which texts reads back in order.
 */
#include "cart/widgets/cart_outcome_dialog.h"

#include "cart/widgets/cart_outcome_icon.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/modal_overlay.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The labels' width; the dialog's fixed width adds the layout's 24 of margin on each side.
constexpr int kContentWidth = 300;
constexpr int kBigSpace = 24;
constexpr QRgb kGrey700 = 0xFF616161;

QLabel *centred(const QString &text, const TextStyle &style, const QColor &color, QWidget *parent)
{
    auto *label = new WrappedLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(style.font());
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    return label;
}

TextStyle titleStyle(const QColor &color)
{
    const Theme &t = currentTheme();
    return t.extras ? t.extras->dialogTitleStyle.withColor(color)
                    : t.textTheme.titleMedium.withSize(20).withWeight(700).withColor(color);
}

TextStyle messageStyle(bool secondary)
{
    const Theme &t = currentTheme();
    if (t.extras)
        return secondary ? t.extras->dialogSecondaryMessageStyle : t.extras->dialogMessageStyle;
    // Without extras: titleMedium at 27, weight 300 for the secondary line and 600 otherwise, in a
    // fixed grey.
    return t.textTheme.titleMedium.withSize(27)
        .withWeight(secondary ? 300 : 600)
        .withColor(QColor::fromRgba(kGrey700));
}

} // namespace

CartOutcomeDialog *CartOutcomeDialog::success(CartType type, QWidget *parent)
{
    // Only CartType::normal counts as a re-order; any other type gets the request texts.
    const bool reorder = type == CartType::normal;
    return new CartOutcomeDialog(true, CartTypeSwitchButton::colorOf(type),
                                 {reorder ? S::cart_confirm_sendingOrder_success_title()
                                          : S::cart_confirm_sendingRequest_success_title(),
                                  reorder ? S::cart_confirm_sendingOrder_success_message()
                                          : S::cart_confirm_sendingRequest_success_message()},
                                 parent);
}

CartOutcomeDialog *CartOutcomeDialog::failure(const CartOrderResult &result, QWidget *parent)
{
    return new CartOutcomeDialog(
        false, currentTheme().colorScheme.error,
        {S::cart_confirm_sending_error_title(), S::cart_confirm_sending_error_message(), result.message},
        parent);
}

CartOutcomeDialog::CartOutcomeDialog(bool successful, const QColor &color, const QStringList &lines,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(successful ? QStringLiteral("cartSuccessDialog") : QStringLiteral("cartFailureDialog"));
    // Named by its title and described by its message: the dialog's frame and barrier tell
    // a screen reader which dialog the keys are in and how the sending went.
    setAccessibleName(lines.value(0));
    // Empty lines drop out of the description, so a failure with an empty result message is
    // described by the error message alone.
    QStringList message = lines.mid(1);
    message.removeAll(QString());
    setAccessibleDescription(message.join(u'\n'));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    column->addWidget(new CartOutcomeIcon(successful, color, 110, this), 0, Qt::AlignHCenter);
    column->addSpacing(kBigSpace);
    for (int i = 0; i < lines.size(); ++i) {
        // Index 0 is the title in the given colour; only index 2, the result's message on failure,
        // takes the secondary style.
        const TextStyle style = i == 0 ? titleStyle(color) : messageStyle(i == 2);
        QLabel *label = centred(lines.at(i), style, i == 0 ? color : style.color, this);
        label->setObjectName(QStringLiteral("cartOutcomeText%1").arg(i));
        column->addWidget(label);
    }
    column->addSpacing(kBigSpace);
    // CANCEL takes no colours: an outlined button paints the fill it is given under its label.
    const QColor primary = currentTheme().colorScheme.primary;
    const auto button = [this, primary](const QString &label, bool outlined, const QVariant &answer) {
        auto *b = new DefaultButton(
            {.backgroundColor = outlined ? QColor() : primary, .label = label, .outlined = outlined}, this);
        // Any button dismisses the overlay holding this dialog with that button's answer.
        b->setOnPressed([this, answer] { ModalOverlay::dismissFrom(this, answer); });
        b->setAccessibleName(label);
        return b;
    };
    // OK and RETRY answer true, CANCEL false.
    if (successful) {
        auto *ok = button(S::cart_confirm_sending_success_ok_button(), false, true);
        ok->setObjectName(QStringLiteral("cartOutcomeOk"));
        column->addWidget(ok);
    } else {
        auto *retry = button(S::cart_confirm_sending_error_retry_button(), false, true);
        retry->setObjectName(QStringLiteral("cartOutcomeRetry"));
        column->addWidget(retry);
        column->addSpacing(8);
        auto *cancel = button(S::cart_confirm_sending_error_cancel_button(), true, false);
        cancel->setObjectName(QStringLiteral("cartOutcomeCancel"));
        column->addWidget(cancel);
    }
    // 300 plus 24 on each side: 348.
    setFixedWidth(kContentWidth + 48);
}

QStringList CartOutcomeDialog::texts() const
{
    QStringList out;
    // Reads labels by index until a name is missing, so the count matches the lines given, empty
    // ones included.
    for (int i = 0;; ++i) {
        auto *label = findChild<QLabel *>(QStringLiteral("cartOutcomeText%1").arg(i));
        if (!label)
            break;
        out.append(label->text());
    }
    return out;
}

} // namespace kestrio
