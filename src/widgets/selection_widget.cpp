/*
 * Paints a check box at the left edge followed by its label, which either wraps within a set width
 * or stays on one line at least that wide. A tap, Space, Return or Enter reports the opposite of
 * the selected flag to the handler; the flag changes only through setSelected. cellHeight works
 * from its arguments alone, so a form can size a cell for a label without this widget's state.
 */
#include "widgets/selection_widget.h"

#include "widgets/elided_label.h"
#include "widgets/selection_check_box_painter.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

namespace kestrio {

namespace {
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;
} // namespace

SelectionWidget::SelectionWidget(const QString &label, bool selected, std::function<void(bool)> onChanged,
                                 int minLabelWidth, const QFont &labelFont, const QColor &labelColor, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_selected(selected)
    , m_onChanged(std::move(onChanged))
    , m_minLabelWidth(minLabelWidth)
    , m_font(labelFont)
    , m_color(labelColor)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SelectionWidget::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void SelectionWidget::setLabelWidth(int minLabelWidth, bool wrapLabel)
{
    // Negative widths clamp to 0. Geometry is refreshed because sizeHint depends on both values.
    m_minLabelWidth = std::max(0, minLabelWidth);
    m_wrap = wrapLabel;
    updateGeometry();
    update();
}

int SelectionWidget::labelWidth() const
{
    // When wrapping, the label's width is exactly the minimum. Otherwise it is at least the whole
    // label on one line: 121 for a minimum of 80 and an advance of 120.3.
    if (m_wrap) {
        return m_minLabelWidth;
    }
    const int natural = static_cast<int>(std::ceil(QFontMetricsF(m_font).horizontalAdvance(m_label)));
    return std::max(m_minLabelWidth, natural);
}

int SelectionWidget::cellHeight(const QString &label, const QFont &font, int labelWidth, bool wrapLabel)
{
    // Wrapping measures at a width of at least 1 with no line limit; otherwise the label is
    // measured on one line at infinite width.
    const qreal width = wrapLabel ? std::max(1, labelWidth) : std::numeric_limits<qreal>::infinity();
    const int text = static_cast<int>(std::ceil(ElidedLabel::measure(label, font, wrapLabel ? 0 : 1, width).height()));
    return std::max(SelectionCheckBoxPainter::kSide, text) + 2 * kPaddingY;
}

QSize SelectionWidget::sizeHint() const
{
    // The height uses m_minLabelWidth, which equals labelWidth() when wrapping and does not matter
    // otherwise, since that width is then infinite.
    return {kChrome + labelWidth(), cellHeight(m_label, m_font, m_minLabelWidth, m_wrap)};
}

QSize SelectionWidget::minimumSizeHint() const
{
    // The label may shrink; the form gives each cell its width.
    return {kChrome, sizeHint().height()};
}

void SelectionWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (underMouse()) {
        QColor hover = m_color;
        hover.setAlphaF(0.04);
        p.fillRect(rect(), hover);
    }
    const QRectF inner = QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const QRectF square(inner.left(), inner.center().y() - SelectionCheckBoxPainter::kSide / 2.0,
                        SelectionCheckBoxPainter::kSide, SelectionCheckBoxPainter::kSide);
    SelectionCheckBoxPainter::paint(p, square, m_selected);
    // The label fills the inner width to the right of the box; no line limit is passed when
    // wrapping, and one line otherwise.
    const QRectF labelRect(square.right(), inner.top(), inner.right() - square.right(), inner.height());
    ElidedLabel::paint(p, labelRect, m_label, m_font, m_color, m_wrap ? 0 : 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void SelectionWidget::toggle()
{
    if (auto handler = m_onChanged) {
        handler(!m_selected);
    }
}

void SelectionWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
    }
}

void SelectionWidget::mouseReleaseEvent(QMouseEvent *e)
{
    const bool tap = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (tap) {
        toggle();
    }
}

void SelectionWidget::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        toggle();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kestrio
