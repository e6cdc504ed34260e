/*
 * A check-box cell whose size follows its label. The width hint is kChrome plus the label width,
 * and the height comes from cellHeight. When the label wraps, its width is the minimum label width
 * and the text wraps into it; otherwise it is at least the label's natural one-line width.
 * paintEvent lets the base draw hover and focus, then draws the box and the label laid out in
 * labelRect.
 */
#include "widgets/controls/selection_widget.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/selection_check_box_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <limits>

namespace kestrio {

SelectionWidget::SelectionWidget(const QString &label, bool selected, std::function<void(bool)> onChanged,
                                 int minLabelWidth, const QFont &labelFont, const QColor &labelColor,
                                 QWidget *parent)
    : SelectionWidgetBase(label, selected, std::move(onChanged), labelFont, labelColor,
                          QSizePolicy::Preferred, parent)
    , m_label(label)
    , m_minLabelWidth(minLabelWidth)
{
}

void SelectionWidget::setLabelWidth(int minLabelWidth, bool wrapLabel)
{
    // A negative width is clamped to 0, and updateGeometry makes the layout ask for the new size
    // hint.
    m_minLabelWidth = std::max(0, minLabelWidth);
    m_wrap = wrapLabel;
    updateGeometry();
    update();
}

int SelectionWidget::labelWidth() const
{
    if (m_wrap) {
        return m_minLabelWidth;
    }
    // The natural width is rounded up so the text is never clipped: an advance of 101.3 gives 102.
    const int natural = static_cast<int>(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(m_label)));
    return std::max(m_minLabelWidth, natural);
}

int SelectionWidget::cellHeight(const QString &label, const QFont &font, int labelWidth, bool wrapLabel)
{
    // A wrapping width is at least 1. An unwrapped label is measured at infinite width, so its
    // width never changes its height.
    const qreal width = wrapLabel ? std::max(1, labelWidth) : std::numeric_limits<qreal>::infinity();
    const int text =
        static_cast<int>(std::ceil(ElidedLabel::measure(label, font, wrapLabel ? 0 : 1, width).height()));
    return std::max(SelectionCheckBoxPainter::kSide, text) + 2 * kPaddingY;
}

QSize SelectionWidget::sizeHint() const
{
    return {kChrome + labelWidth(), cellHeight(m_label, textFont(), m_minLabelWidth, m_wrap)};
}

QSize SelectionWidget::minimumSizeHint() const
{
    // The label may shrink; the form gives each cell its width.
    return {kChrome, sizeHint().height()};
}

QRectF SelectionWidget::labelRect() const
{
    const QRectF inner = QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    // The label starts right after the 32-pixel box square with no gap, so with 8 of padding it
    // begins at x = 40.
    const qreal left = inner.left() + SelectionCheckBoxPainter::kSide;
    return {left, inner.top(), inner.right() - left, inner.height()};
}

WrappedText SelectionWidget::laidOutLabel() const
{
    return WrappedText::layOut(m_label, textFont(), labelRect().width(), m_wrap ? 0 : 1);
}

void SelectionWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF inner = paintHoverAndInner(p);
    // The box square is vertically centred on the inner area, so it stays level with a label of
    // several lines.
    const QRectF square(inner.left(), inner.center().y() - SelectionCheckBoxPainter::kSide / 2.0,
                        SelectionCheckBoxPainter::kSide, SelectionCheckBoxPainter::kSide);
    SelectionCheckBoxPainter::paint(p, square, isSelected());
    laidOutLabel().paint(p, labelRect(), textColor(), Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
