#include "widgets/controls/elided_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace kestrio {

namespace {

QString layoutText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

} // namespace

ElidedLabel::ElidedLabel(const QString &text, const QFont &font, const QColor &color, int maxLines,
                         QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_font(font)
    , m_color(color)
    , m_maxLines(maxLines)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(maxLines != 1);
    setSizePolicy(policy);
}

void ElidedLabel::setText(const QString &text)
{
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
    m_minimumTextWidth = width;
    updateGeometry();
}

QStringList ElidedLabel::lines(const QString &text, const QFont &font, int maxLines, qreal width)
{
    QStringList out;
    const QString t = layoutText(text);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetricsF fm(font);
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        if (maxLines > 0 && out.size() == maxLines - 1) {
            // The last allowed line takes the rest of the text, cut to the width.
            QString rest = t.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            const bool more = layout.createLine().isValid() || fm.horizontalAdvance(rest) > width;
            out.append(more ? fm.elidedText(rest, Qt::ElideRight, width) : rest);
            break;
        }
        QString part = t.mid(line.textStart(), line.textLength());
        while (part.endsWith(QChar::LineSeparator) || part.endsWith(QLatin1Char(' '))) {
            part.chop(1);
        }
        out.append(part);
    }
    layout.endLayout();
    if (out.isEmpty()) {
        out.append(QString());
    }
    return out;
}

QSizeF ElidedLabel::measure(const QString &text, const QFont &font, int maxLines, qreal width)
{
    const QFontMetricsF fm(font);
    if (std::isinf(width)) {
        qreal widest = 0;
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        const int count = maxLines > 0 ? std::min<int>(maxLines, paragraphs.size()) : paragraphs.size();
        for (int i = 0; i < count; ++i) {
            const QString &paragraph = paragraphs.at(i);
            // A line is laid out with the overhang of its last glyph (an italic's slant): a
            // width without it wraps the last word.
            const qreal overhang =
                paragraph.isEmpty() ? 0 : std::max(0.0, -fm.rightBearing(paragraph.back()));
            widest = std::max(widest, fm.horizontalAdvance(paragraph) + overhang);
        }
        return {widest, count * fm.height()};
    }
    const QStringList ls = lines(text, font, maxLines, width);
    qreal widest = 0;
    for (const QString &l : ls) {
        widest = std::max(widest, fm.horizontalAdvance(l));
    }
    return {std::min(widest, width), ls.size() * fm.height()};
}

void ElidedLabel::paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                        const QColor &color, int maxLines, Qt::Alignment alignment)
{
    const QFontMetricsF fm(font);
    const QStringList ls = lines(text, font, maxLines, rect.width());
    const qreal height = ls.size() * fm.height();
    qreal y = rect.top();
    if (alignment & Qt::AlignVCenter) {
        y = rect.top() + (rect.height() - height) / 2;
    } else if (alignment & Qt::AlignBottom) {
        y = rect.bottom() - height;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    for (const QString &l : ls) {
        const qreal w = fm.horizontalAdvance(l);
        qreal x = rect.left();
        if (alignment & Qt::AlignHCenter) {
            x = rect.left() + (rect.width() - w) / 2;
        } else if (alignment & Qt::AlignRight) {
            x = rect.right() - w;
        }
        painter.drawText(QPointF(x, y + fm.ascent()), l);
        y += fm.height();
    }
    painter.restore();
}

QSize ElidedLabel::sizeHint() const
{
    const QSizeF s = measure(m_text, m_font, m_maxLines, std::numeric_limits<qreal>::infinity());
    return {std::max(m_minimumTextWidth, static_cast<int>(std::ceil(s.width()))),
            static_cast<int>(std::ceil(QFontMetricsF(m_font).height()))};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {m_minimumTextWidth, static_cast<int>(std::ceil(QFontMetricsF(m_font).height()))};
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_maxLines != 1;
}

int ElidedLabel::heightForWidth(int width) const
{
    return static_cast<int>(std::ceil(measure(m_text, m_font, m_maxLines, width).height()));
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, contentsRect(), m_text, m_font,
          m_color.isValid() ? m_color : palette().color(QPalette::WindowText), m_maxLines, m_alignment);
}

} // namespace kestrio
