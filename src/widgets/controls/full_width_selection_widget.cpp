/*
 * The base class gets the title, the selection, the change callback and a horizontally expanding
 * policy. This class keeps the title to measure and paint it. Painting first lets
 * paintHoverAndInner draw the hover state and return the inner rect. The check box and title are
 * then drawn as one row centred in that rect, with the title elided when the row is too narrow.
 */
#include "widgets/controls/full_width_selection_widget.h"

#include "widgets/controls/elided_label.h"
#include "widgets/controls/selection_check_box_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kestrio {

FullWidthSelectionWidget::FullWidthSelectionWidget(const QString &title, bool selected,
                                                   std::function<void(bool)> onChanged,
                                                   const QFont &titleFont, const QColor &titleColor,
                                                   QWidget *parent)
    : SelectionWidgetBase(title, selected, std::move(onChanged), titleFont, titleColor,
                          QSizePolicy::Expanding, parent)
    , m_title(title)
{
}

QSize FullWidthSelectionWidget::sizeHint() const
{
    const QFontMetricsF fm(textFont());
    // The natural width is the padding on both sides, the box side and the full title advance
    // rounded up. The height is the taller of the box and one font line, plus the vertical padding
    // on both sides.
    return {2 * kPaddingX + SelectionCheckBoxPainter::kSide
                + static_cast<int>(std::ceil(fm.horizontalAdvance(m_title))),
            std::max<int>(SelectionCheckBoxPainter::kSide, static_cast<int>(std::ceil(fm.height())))
                + 2 * kPaddingY};
}

QSize FullWidthSelectionWidget::minimumSizeHint() const
{
    // The minimum width leaves room for the box alone, so the title may be elided away entirely.
    return {2 * kPaddingX + SelectionCheckBoxPainter::kSide, sizeHint().height()};
}

void FullWidthSelectionWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF inner = paintHoverAndInner(p);
    // The title gets what the box leaves of the inner width, never less than 0 and never more than
    // its own advance. For example, with an inner width of 100 and an advance of 120, the title
    // gets 100 minus the box side.
    const double titleWidth = std::min(std::max(0.0, inner.width() - SelectionCheckBoxPainter::kSide),
                                       QFontMetricsF(textFont()).horizontalAdvance(m_title));
    const double rowWidth = SelectionCheckBoxPainter::kSide + titleWidth;
    // Half the leftover width goes on each side of the row, which centres the box and the title
    // together.
    const double x = inner.left() + (inner.width() - rowWidth) / 2;
    // The box is centred vertically on the inner rect.
    const QRectF square(x, inner.center().y() - SelectionCheckBoxPainter::kSide / 2.0,
                        SelectionCheckBoxPainter::kSide, SelectionCheckBoxPainter::kSide);
    SelectionCheckBoxPainter::paint(p, square, isSelected());
    // The title starts right at the box's right edge. It is one wider than its measured width so
    // that rounding does not elide a title that fits, and it is always laid out on one line.
    ElidedLabel::paint(p, QRectF(square.right(), inner.top(), titleWidth + 1, inner.height()), m_title,
                       textFont(), textColor(), 1, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kestrio
