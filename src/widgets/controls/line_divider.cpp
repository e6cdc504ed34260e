/*
 * Paints a divider line whose thickness comes from its size and whose colour falls back to the
 * theme's divider colour when none is given. The constructor fixes the thin side to the thickness
 * rounded up and lets the long side expand. sizeHint reports that same extent. paintEvent centres
 * a rectangle of the exact thickness across the thin side.
 */
#include "widgets/controls/line_divider.h"

#include "theme/apply_theme.h"

#include <QPainter>
#include <cmath>

namespace kestrio {

LineDivider::LineDivider(LineDividerSize size, const QColor &color, bool vertical, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_color(color)
    , m_vertical(vertical)
{
    // A half-pixel line still takes one whole pixel of room.
    const int extent = std::max(1, static_cast<int>(std::ceil(thickness())));
    if (vertical) {
        setFixedWidth(extent);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(extent);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

double LineDivider::thickness() const
{
    return lineDividerThickness(m_size);
}

QColor LineDivider::color() const
{
    // A default, invalid colour reads the current theme on each call, and paintEvent calls this,
    // so such a divider follows a change of theme; an explicit colour stays fixed.
    return m_color.isValid() ? m_color : currentTheme().dividerColor;
}

QSize LineDivider::sizeHint() const
{
    const int extent = std::max(1, static_cast<int>(std::ceil(thickness())));
    return m_vertical ? QSize(extent, 0) : QSize(0, extent);
}

QSize LineDivider::minimumSizeHint() const
{
    return sizeHint();
}

void LineDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double t = thickness();
    // Centred across the thin side: a hair line of 0.5 in a 1-pixel-high widget runs from 0.25 to
    // 0.75.
    const QRectF line =
        m_vertical ? QRectF((width() - t) / 2, 0, t, height()) : QRectF(0, (height() - t) / 2, width(), t);
    p.fillRect(line, color());
}

} // namespace kestrio
