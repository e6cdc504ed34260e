/*
 * Shows a product detail as a label on the left and a value on the right. It is either a widget of
 * two plain-text labels or text painted straight onto a painter. Both paths use the same static
 * font and colour helpers, so a widget row and a painted row look the same. Inverted turns both
 * texts white.
 */
#include "widgets/controls/product_detail_row.h"

#include "theme/apply_theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kestrio {

namespace {

QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(parent);
    // Plain text, so label and value strings are never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

} // namespace

QFont ProductDetailRow::labelFont()
{
    const Theme &t = currentTheme();
    // Without extras the label keeps the default text style.
    return t.extras ? t.extras->productDetailStyle.font() : t.textTheme.bodyMedium.font();
}

QColor ProductDetailRow::labelColor(bool inverted)
{
    const Theme &t = currentTheme();
    if (inverted) {
        return Qt::white;
    }
    // Without theme extras the colour falls back to the body medium style, matching labelFont.
    return t.extras ? t.extras->productDetailStyle.color : t.textTheme.bodyMedium.color;
}

QFont ProductDetailRow::valueFont()
{
    return currentTheme().textTheme.bodyMedium.font();
}

QColor ProductDetailRow::valueColor(bool inverted)
{
    return inverted ? QColor(Qt::white) : currentTheme().textTheme.bodyMedium.color;
}

ProductDetailRow::ProductDetailRow(const QString &label, const QString &value, bool inverted, QWidget *parent)
    : QWidget(parent)
    , m_label(plainLabel(label, labelFont(), labelColor(inverted), this))
    , m_value(plainLabel(value, valueFont(), valueColor(inverted), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    // The stretch pushes the value to the right edge.
    row->addStretch(1);
    row->addWidget(m_value, 0, Qt::AlignVCenter);
}

int ProductDetailRow::rowHeight()
{
    // The line height of the taller of the two fonts, matching the single line that paint draws.
    return std::max(QFontMetrics(labelFont()).height(), QFontMetrics(valueFont()).height());
}

void ProductDetailRow::paint(QPainter &painter, const QRectF &rect, const QString &label,
                             const QString &value, bool inverted)
{
    painter.save();
    painter.setFont(labelFont());
    painter.setPen(labelColor(inverted));
    // Both texts share the whole rectangle, the label aligned left and the value right, each on
    // one vertically centred line.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    painter.setFont(valueFont());
    painter.setPen(valueColor(inverted));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, value);
    // Restoring hands the caller back its own font and pen.
    painter.restore();
}

} // namespace kestrio
