/*
 * Builds one labelled input. A grey plain-text label sits above an InputField, stacked with no
 * margins and a fixed gap between them. The input's edit and Return signals are passed on as the
 * field's own.
 */
#include "login/widgets/login_form_field.h"

#include "theme/apply_theme.h"
#include "widgets/controls/input_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kLabelIndent = 5;
constexpr int kLabelGap = 5;
constexpr int kLabelSize = 16;
constexpr double kInputSize = 18;

// Uses the theme's extra grey when there is one, and a fixed opaque grey otherwise.
QColor greyColor()
{
    const Theme &theme = currentTheme();
    return theme.extras ? theme.extras->greyColor : QColor::fromRgba(0xFF626262);
}

} // namespace

LoginFormField::LoginFormField(const QString &label, const QString &hint, bool obscureText, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(label))
{
    InputFieldParams params;
    params.hint = hint;
    params.obscure = obscureText;
    params.fontSize = kInputSize;
    m_input = new InputField(params);
    // The label is not set as a buddy, so the input gets the label text as its accessible name
    // directly.
    m_input->setAccessibleName(label);

    m_label->setTextFormat(Qt::PlainText);
    m_label->setIndent(kLabelIndent);
    QFont font = m_label->font();
    font.setPixelSize(kLabelSize);
    m_label->setFont(font);
    const QColor grey = greyColor();
    // Sets the colour through a style sheet, as rgba with each channel, alpha included, written as
    // an integer from 0 to 255.
    m_label->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                               .arg(grey.red())
                               .arg(grey.green())
                               .arg(grey.blue())
                               .arg(grey.alpha()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->addSpacing(kLabelGap);
    layout->addWidget(m_input);

    connect(m_input, &InputField::textEdited, this, &LoginFormField::textEdited);
    // returnPressed comes from the QLineEdit base of InputField.
    connect(m_input, &QLineEdit::returnPressed, this, &LoginFormField::submitted);
}

QString LoginFormField::text() const
{
    return m_input->text();
}

void LoginFormField::setText(const QString &text)
{
    // Writes only when the text differs, so setting the same text leaves the input untouched.
    if (m_input->text() != text)
        m_input->setText(text);
}

} // namespace kestrio
