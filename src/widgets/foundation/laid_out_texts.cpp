/*
 * Caches a prepared QStaticText per text, font and elided width, together with its measured width
 * and height. Left or right alignment with vertical centring is placed by hand; any other
 * alignment falls back to drawText with the cached, possibly elided, string. The whole cache is
 * dropped once it reaches kMostKept entries.
 */
#include "widgets/foundation/laid_out_texts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

namespace kestrio {

void LaidOutTexts::draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text,
                        bool elide)
{
    const QFont &font = painter.font();
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const bool placed = (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight)
                        && (alignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
    // Texts that are not elided share one entry, whatever the rectangle's width.
    Key key{text, font, elide ? rect.width() : -1};
    auto found = m_laid.constFind(key);
    if (found == m_laid.cend()) {
        if (m_laid.size() >= kMostKept)
            m_laid.clear();
        const QString shown =
            elide ? QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()) : text;
        const QFontMetricsF metrics(font);
        Laid laid{QStaticText(shown), metrics.horizontalAdvance(shown), metrics.height()};
        laid.text.setTextFormat(Qt::PlainText);
        // The text is laid out once, against the painter's transform and font at its first use.
        laid.text.prepare(painter.transform(), font);
        found = m_laid.insert(std::move(key), std::move(laid));
    }
    if (!placed) {
        painter.drawText(rect, alignment, found->text.text());
        return;
    }
    // For example, right-aligned in a rectangle with left 10 and width 100, a text 40.5 wide
    // starts at x = 69.5.
    const qreal x = horizontal == Qt::AlignLeft ? rect.left() : rect.left() + rect.width() - found->width;
    const qreal y = rect.top() + (rect.height() - found->height) / 2;
    // drawText cuts a text that stands out of its rectangle (a line's
    // rectangle is often a fraction of a pixel lower than the font).
    const bool cut = found->height > rect.height() || found->width > rect.width();
    if (cut) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.drawStaticText(QPointF(x, y), found->text);
    if (cut)
        painter.restore();
}

} // namespace kestrio
