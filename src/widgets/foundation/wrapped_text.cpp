#include "widgets/foundation/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kestrio {

namespace {

// Wider than any window, and still a width QTextLayout's fixed-point numbers hold.
constexpr qreal kUnboundedWidth = 1e6;
// A line as wide as the width fits although its advance, summed in floating point, may
// come out a hair wider.
constexpr qreal kWidthTolerance = 0.01;

// Both break the line there; QTextLayout knows only the separator.
QString layoutText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

QString withoutTrailingBlanks(QString part)
{
    while (!part.isEmpty() && part.back().isSpace())
        part.chop(1);
    return part;
}

qreal sizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont withSize(const QFont &font, qreal size)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        // Whole pixels, never below the size asked for.
        f.setPixelSize(std::max(1, static_cast<int>(std::ceil(size))));
    else
        f.setPointSizeF(std::max(1.0, size));
    return f;
}

// A line is laid out with the overhang of its last glyph (an italic's slant): a width
// without it wraps the last word.
qreal overhang(const QFontMetricsF &metrics, const QString &shown)
{
    return shown.isEmpty() ? 0 : std::max(0.0, -metrics.rightBearing(shown.back()));
}

struct BrokenLines {
    QList<WrappedText::Line> lines;
    // The widest line that holds one part of the text (the last allowed line may hold more).
    qreal widest = 0;
};

// The lines broken only where a line may break; a word wider than `width` stands alone on
// a line wider than it.
BrokenLines breakLines(const QString &t, const QFont &font, qreal width, int maxLines)
{
    BrokenLines broken;
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        WrappedText::Line part{line.textStart(), line.textLength(), {}, false};
        if (maxLines > 0 && broken.lines.size() == maxLines - 1) {
            // The last allowed line holds the rest of the text.
            const bool more = layout.createLine().isValid();
            part.length = t.size() - part.start;
            part.elided = more;
            broken.lines.append(part);
            break;
        }
        broken.widest = std::max(broken.widest, line.naturalTextWidth());
        broken.lines.append(part);
    }
    layout.endLayout();
    return broken;
}

} // namespace

WrappedText WrappedText::layOut(const QString &text, const QFont &font, qreal width, int maxLines)
{
    WrappedText wrapped;
    wrapped.m_text = text;
    wrapped.m_font = font;
    const bool unbounded = std::isinf(width);
    const qreal room = unbounded ? kUnboundedWidth : std::max(0.0, width);
    const QString t = layoutText(text);
    BrokenLines broken = breakLines(t, font, room, maxLines);

    // One word wider than the room: the whole text smaller, so that its lines keep one size.
    if (maxLines == 0 && !unbounded && broken.widest > room + kWidthTolerance) {
        const qreal smallest = sizeOf(font) * kSmallestScale;
        qreal size = sizeOf(font);
        while (broken.widest > room + kWidthTolerance && size > smallest) {
            size = std::max(smallest, std::min(size - 1, std::floor(size * room / broken.widest)));
            wrapped.m_font = withSize(font, size);
            broken = breakLines(t, wrapped.m_font, room, maxLines);
        }
    }

    const QFontMetricsF metrics(wrapped.m_font);
    qreal widest = 0;
    for (Line &line : broken.lines) {
        // Only the last allowed line may hold a line feed: it holds the rest of the text.
        QString part = t.mid(line.start, line.length);
        part.replace(QChar::LineSeparator, QLatin1Char(' '));
        part = withoutTrailingBlanks(part);
        // A word too wide even now, or the text past the last allowed line, is cut with an
        // ellipsis: the reader sees that something is missing.
        if (line.elided || metrics.horizontalAdvance(part) > room + kWidthTolerance) {
            const QString elided = metrics.elidedText(part, Qt::ElideRight, room);
            line.elided = elided != part;
            part = elided;
        }
        line.shown = part;
        widest = std::max(widest, metrics.horizontalAdvance(part) + overhang(metrics, part));
    }
    if (broken.lines.isEmpty())
        broken.lines.append(Line{});
    wrapped.m_lines = std::move(broken.lines);
    wrapped.m_lineHeight = metrics.height();
    wrapped.m_size =
        QSizeF(unbounded ? widest : std::min(widest, room), wrapped.m_lines.size() * wrapped.m_lineHeight);
    return wrapped;
}

QStringList WrappedText::shownLines() const
{
    QStringList shown;
    shown.reserve(m_lines.size());
    for (const Line &line : m_lines)
        shown.append(line.shown);
    return shown;
}

qreal WrappedText::top(const QRectF &rect, Qt::Alignment alignment) const
{
    const qreal height = m_size.height();
    if (alignment & Qt::AlignVCenter)
        return rect.top() + (rect.height() - height) / 2;
    if (alignment & Qt::AlignBottom)
        return rect.bottom() - height;
    return rect.top();
}

qreal WrappedText::left(const Line &line, const QRectF &rect, Qt::Alignment alignment) const
{
    const qreal width = QFontMetricsF(m_font).horizontalAdvance(line.shown);
    if (alignment & Qt::AlignHCenter)
        return rect.left() + (rect.width() - width) / 2;
    if (alignment & Qt::AlignRight)
        return rect.right() - width;
    return rect.left();
}

void WrappedText::paint(QPainter &painter, const QRectF &rect, const QColor &color,
                        Qt::Alignment alignment) const
{
    const qreal ascent = QFontMetricsF(m_font).ascent();
    qreal y = top(rect, alignment);
    painter.save();
    painter.setFont(m_font);
    painter.setPen(color);
    for (const Line &line : m_lines) {
        painter.drawText(QPointF(left(line, rect, alignment), y + ascent), line.shown);
        y += m_lineHeight;
    }
    painter.restore();
}

} // namespace kestrio
