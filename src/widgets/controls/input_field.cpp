#include "widgets/controls/input_field.h"

#include "widgets/controls/kit_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace kestrio {

namespace {

constexpr double kLineHeight = 1.35;
constexpr double kPrefixIconSize = 16;

QString colorCss(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

InputField::InputField(const InputFieldParams &params, QWidget *parent)
    : QLineEdit(parent)
    , m_params(params)
{
    const Theme &t = currentTheme();
    const ThemeExtras &e = kit::extras();
    const TextStyle style = (t.extras ? t.extras->plainTextStyle : TextStyle{}).withSize(params.fontSize);
    setFont(style.font());
    const int pad = kit::px(e.spacingCompact);
    const OutlineBorder border = t.inputDecoration.enabledBorder;
    // The enabled border of the theme's input decoration; focused, the toolkit's primary border
    // of 2 (the padding gives way so that the text stays in place).
    setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid %2; border-radius: %3px; padding: %4px; "
                                 "background: transparent; color: %5; lineedit-password-character: 8226; }"
                                 "QLineEdit:focus { border: 2px solid %6; padding: %7px; }")
                      .arg(kit::px(border.width))
                      .arg(colorCss(border.color))
                      .arg(kit::px(e.radiusSmall))
                      .arg(pad)
                      .arg(colorCss(style.color))
                      .arg(colorCss(t.colorScheme.primary))
                      .arg(pad + kit::px(border.width) - 2));
    if (!params.prefixIcon.isNull()) {
        setTextMargins(prefixWidth(), 0, 0, 0);
    }
    if (params.obscure) {
        setEchoMode(QLineEdit::Password);
    }
    // Qt tells of a line edit's caret the first time it is placed, which is as the keyboard
    // first brings the focus (and selects the text), before it tells of the focus: a reader
    // that hears of the caret of a field with the focus (orca) moves there without a word,
    // then takes the focus for no move at all. The caret is placed as the field is made; a
    // visit then moves it only where it moves on a field visited before.
    setCursorPosition(0);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (auto handler = m_params.onSubmitted) {
            handler(text());
        }
    });
}

int InputField::prefixWidth() const
{
    // The icon at 16 with 12 on each side; the text's own padding of 12 comes first.
    if (m_params.prefixIcon.isNull()) {
        return 0;
    }
    return kit::px(kPrefixIconSize + 2 * kit::extras().spacingCompact);
}

QFont InputField::hintFont() const
{
    const TextStyle hint = currentTheme().inputDecoration.hintStyle;
    return hint.withSize(m_params.fontSize).font();
}

QColor InputField::hintColor() const
{
    return currentTheme().inputDecoration.hintStyle.color;
}

QSize InputField::sizeHint() const
{
    const int pad = kit::px(kit::extras().spacingCompact);
    const int border = kit::px(currentTheme().inputDecoration.enabledBorder.width);
    const int line = static_cast<int>(std::ceil(m_params.fontSize * kLineHeight));
    return {QLineEdit::sizeHint().width(), line + 2 * pad + 2 * border};
}

QSize InputField::minimumSizeHint() const
{
    return {QLineEdit::minimumSizeHint().width(), sizeHint().height()};
}

void InputField::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeExtras &extras = kit::extras();
    const int pad = kit::px(extras.spacingCompact);
    const int border = kit::px(currentTheme().inputDecoration.enabledBorder.width);
    if (!m_params.prefixIcon.isNull()) {
        const QRectF box(border + pad, 0, kPrefixIconSize, height());
        m_params.prefixIcon.paint(p, box, kPrefixIconSize, currentTheme().colorScheme.primary);
    }
    if (text().isEmpty() && !m_params.hint.isEmpty()) {
        // The hint has its own (italic) font, which a placeholder text cannot have.
        const QRectF room =
            QRectF(rect()).adjusted(border + pad + prefixWidth(), border, -(border + pad), -border);
        p.setFont(hintFont());
        p.setPen(hintColor());
        const QFontMetricsF fm(hintFont());
        p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(m_params.hint, Qt::ElideRight, room.width()));
    }
}

} // namespace kestrio
