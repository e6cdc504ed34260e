#include "login/widgets/login_form_field.h"

#include "theme/apply_theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kestrio {

namespace {

constexpr int kLabelIndent = 5;
constexpr int kLabelGap = 5;
constexpr int kLabelSize = 16;
constexpr int kInputSize = 18;

QColor greyColor()
{
    const Theme &theme = currentTheme();
    return theme.extras ? theme.extras->greyColor : QColor::fromRgba(0xFF626262);
}

QColor outlineColor()
{
    const Theme &theme = currentTheme();
    return theme.extras ? theme.extras->outlineColor : QColor::fromRgba(0x80013C88);
}

// Stands in for the kit's input field: one line, size 18, outlined with
// radius 8 and padding 12, bullets for hidden text.
QLineEdit *makeInput(const QString &hint, bool obscureText)
{
    auto *input = new QLineEdit;
    input->setPlaceholderText(hint);
    QFont font = input->font();
    font.setPixelSize(kInputSize);
    font.setWeight(QFont::Medium);
    input->setFont(font);
    const QColor outline = outlineColor();
    input->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgba(%1, %2, %3, %4); border-radius: 8px; "
                                        "padding: 12px; background: transparent; "
                                        "lineedit-password-character: 8226; }")
                             .arg(outline.red())
                             .arg(outline.green())
                             .arg(outline.blue())
                             .arg(outline.alpha()));
    if (obscureText)
        input->setEchoMode(QLineEdit::Password);
    return input;
}

} // namespace

LoginFormField::LoginFormField(const QString &label, const QString &hint, bool obscureText, QWidget *parent)
    : QWidget(parent), m_label(new QLabel(label)), m_input(makeInput(hint, obscureText))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setIndent(kLabelIndent);
    QFont font = m_label->font();
    font.setPixelSize(kLabelSize);
    m_label->setFont(font);
    const QColor grey = greyColor();
    m_label->setStyleSheet(
        QStringLiteral("color: rgba(%1, %2, %3, %4);").arg(grey.red()).arg(grey.green()).arg(grey.blue()).arg(grey.alpha()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->addSpacing(kLabelGap);
    layout->addWidget(m_input);

    connect(m_input, &QLineEdit::textEdited, this, &LoginFormField::textEdited);
}

QString LoginFormField::text() const
{
    return m_input->text();
}

void LoginFormField::setText(const QString &text)
{
    if (m_input->text() != text)
        m_input->setText(text);
}

} // namespace kestrio
