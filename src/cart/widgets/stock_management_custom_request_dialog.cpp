/*
 * Asks for a free-text description in a modal dialog of a title, a grey subtitle, a text field and
 * one button. The button dismisses the surrounding overlay with the field's text as the answer,
 * and Return in the field clicks the button. show wraps the dialog in a rounded frame, awaits the
 * host's answer, and turns anything but a string into no result.
 */
#include "cart/widgets/stock_management_custom_request_dialog.h"

#include "theme/apply_theme.h"
#include "theme/font_families.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"
#include "widgets/foundation/dialog_frame.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/modal_overlay.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr double kDialogRadius = 16;

// Labels take their font and colour directly, the colour through the palette's WindowText role,
// not from theme text styles.
QLabel *textLabel(const QString &text, int pixelSize, int weight, const QColor &color)
{
    auto *label = new WrappedLabel(text);
    QFont font;
    font.setFamilies({font_families::sourceSans});
    font.setPixelSize(pixelSize);
    // The weight is the numeric weight, 400 or 700 here, cast straight to QFont::Weight.
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

StockManagementCustomRequestDialog::StockManagementCustomRequestDialog(QString title, QString subtitle,
                                                                       QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    const Theme &theme = currentTheme();
    auto *titleLabel = textLabel(title, 21, 700, theme.primaryColor);
    auto *subtitleLabel = textLabel(subtitle, 20, 400, QColor(Qt::gray));

    // The hint and the button are the same English texts in every locale.
    m_field = new InputField({.hint = QStringLiteral("Description"), .fontSize = 18});
    m_field->setAccessibleName(QStringLiteral("Description"));
    m_add = new DefaultButton(
        {.onPressed = [this] { ModalOverlay::dismissFrom(this, QVariant(m_field->text())); },
         .fontSize = 18,
         .label = QStringLiteral("Add to cart"),
         .shrink = true,
         .fontWeight = 700,
         .radius = 8});
    m_add->setAccessibleName(QStringLiteral("Add to cart"));
    // Return clicks the button, so it answers exactly as a press does.
    connect(m_field, &QLineEdit::returnPressed, m_add, &QAbstractButton::click);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(titleLabel);
    column->addSpacing(4);
    column->addWidget(subtitleLabel);
    column->addSpacing(16);
    column->addWidget(m_field);
    column->addSpacing(16);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
    // The width stays between 280 and kMaxWidth (600) px; show gives the frame the same maximum.
    setMaximumWidth(kMaxWidth);
    setMinimumWidth(280);
}

QCoro::Task<std::optional<QString>> StockManagementCustomRequestDialog::show(const QWidget *context,
                                                                             QString title, QString subtitle)
{
    // Without a dialog host there is nowhere to show the dialog, so the result is none.
    DialogHost *host = DialogHost::of(context);
    if (host == nullptr) {
        qWarning() << "Request dialog: no dialog host";
        co_return std::nullopt;
    }
    auto *dialog = new StockManagementCustomRequestDialog(std::move(title), std::move(subtitle));
    auto *frame = new DialogFrame(dialog, kDialogRadius);
    frame->setMaximumWidth(kMaxWidth);
    const QVariant answer = co_await host->showDialog(frame);
    // Any answer that is not a string gives none.
    if (!answer.isValid() || answer.typeId() != QMetaType::QString)
        co_return std::nullopt;
    QString text = answer.toString();
    // An empty description is a description: "" and never a null text.
    if (text.isNull())
        text = QStringLiteral("");
    co_return text;
}

} // namespace kestrio
