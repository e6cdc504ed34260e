#include "widgets/controls/header_widget.h"

#include "theme/apply_theme.h"

namespace kestrio {

HeaderWidget::HeaderWidget(const QString &text, bool secondary, Qt::Alignment alignment, QWidget *parent)
    : QLabel(parent)
    , m_secondary(secondary)
{
    const TextTheme &texts = currentTheme().textTheme;
    const TextStyle &style = secondary ? texts.displayMedium : texts.displayLarge;
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(style.font());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, style.color);
    setPalette(p);
    setAlignment(alignment | Qt::AlignVCenter);
    setWordWrap(true);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
}

} // namespace kestrio
