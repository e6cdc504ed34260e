/*
 * At construction, takes the current theme's text style (displayMedium for the secondary form,
 * displayLarge otherwise) and applies it as the label's font and window text colour.
 */
#include "widgets/controls/header_widget.h"

#include "theme/apply_theme.h"

namespace kestrio {

HeaderWidget::HeaderWidget(const QString &text, bool secondary, Qt::Alignment alignment, QWidget *parent)
    : WrappedLabel(text, parent)
    , m_secondary(secondary)
{
    const TextTheme &texts = currentTheme().textTheme;
    const TextStyle &style = secondary ? texts.displayMedium : texts.displayLarge;
    setFont(style.font());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, style.color);
    setPalette(p);
    // Vertical centring is always added to the alignment the caller gives.
    setAlignment(alignment | Qt::AlignVCenter);
    setContentsMargins(0, 0, 0, 0);
    // Both the contents margins and the label's own margin are zeroed, so the text runs to the
    // widget's edges.
    setMargin(0);
}

} // namespace kestrio
