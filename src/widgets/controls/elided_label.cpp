/*
 * Every layout and paint goes through WrappedText::layOut with the text, the font, a width and the
 * line limit. The widget measures with `measure` for its size hints and paints `laidOut()` in its
 * contents rect; the static functions do the same for callers with no widget. Setters that change
 * what gets laid out (text, font, line limit) call updateGeometry so that layouts ask for the size
 * again, then update to repaint. Colour and alignment change only the painting, so they only
 * repaint.
 */
#include "widgets/controls/elided_label.h"

#include "widgets/foundation/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <limits>

namespace kestrio {

ElidedLabel::ElidedLabel(const QString &text, const QFont &font, const QColor &color, int maxLines,
                         QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_font(font)
    , m_color(color)
    , m_maxLines(maxLines)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width is needed only when the text can take more than one line (any limit but 1,
    // including 0 for no limit); a single line is as tall at every width.
    policy.setHeightForWidth(maxLines != 1);
    setSizePolicy(policy);
}

void ElidedLabel::setText(const QString &text)
{
    // The same text returns early, with no new layout and no repaint.
    if (text == m_text) {
        return;
    }
    m_text = text;
    updateGeometry();
    update();
}

void ElidedLabel::setTextFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
}

void ElidedLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ElidedLabel::setMaxLines(int maxLines)
{
    m_maxLines = maxLines;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(maxLines != 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ElidedLabel::setMinimumTextWidth(int width)
{
    // Painting never reads the minimum width, so the label is laid out again but not repainted.
    m_minimumTextWidth = width;
    updateGeometry();
}

QStringList ElidedLabel::lines(const QString &text, const QFont &font, int maxLines, qreal width)
{
    return WrappedText::layOut(text, font, width, maxLines).shownLines();
}

QSizeF ElidedLabel::measure(const QString &text, const QFont &font, int maxLines, qreal width)
{
    return WrappedText::layOut(text, font, width, maxLines).size();
}

void ElidedLabel::paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                        const QColor &color, int maxLines, Qt::Alignment alignment)
{
    WrappedText::layOut(text, font, rect.width(), maxLines).paint(painter, rect, color, alignment);
}

QSize ElidedLabel::sizeHint() const
{
    // At infinite width the text lies on its natural lines, so the width hint is its full advance
    // rounded up, e.g. 73.2 gives 74. The height hint is always one font line; taller wrapped text
    // gets its height through heightForWidth.
    const QSizeF s = measure(m_text, m_font, m_maxLines, std::numeric_limits<qreal>::infinity());
    return {std::max(m_minimumTextWidth, static_cast<int>(std::ceil(s.width()))),
            static_cast<int>(std::ceil(QFontMetricsF(m_font).height()))};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The minimum width is only the set minimum (0 by default), so a layout may squeeze the label
    // until the text is elided.
    return {m_minimumTextWidth, static_cast<int>(std::ceil(QFontMetricsF(m_font).height()))};
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_maxLines != 1;
}

int ElidedLabel::heightForWidth(int width) const
{
    // Rounded up so that a fractional last line is not clipped by an integer height.
    return static_cast<int>(std::ceil(measure(m_text, m_font, m_maxLines, width).height()));
}

WrappedText ElidedLabel::laidOut() const
{
    return WrappedText::layOut(m_text, m_font, contentsRect().width(), m_maxLines);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // An invalid colour, such as the default `QColor{}`, falls back to the palette's window text
    // colour.
    laidOut().paint(p, contentsRect(), m_color.isValid() ? m_color : palette().color(QPalette::WindowText),
                    m_alignment);
}

} // namespace kestrio
