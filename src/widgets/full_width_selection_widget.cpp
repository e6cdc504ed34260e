/*
 * Paints a toggle row whose check box and title are centred together across the widget's width,
 * with a faint hover tint. A tap, Space, Return or Enter reports the opposite of the selected flag
 * to the handler. The flag changes only through setSelected, so the handler's owner must call it
 * for the box to follow.
 */
#include "widgets/full_width_selection_widget.h"

#include "widgets/elided_label.h"
#include "widgets/selection_check_box_painter.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kestrio {

namespace {
// Space kept on each side of the row; sizeHint, minimumSizeHint and paintEvent all use it.
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;
} // namespace

FullWidthSelectionWidget::FullWidthSelectionWidget(const QString &title, bool selected,
                                                   std::function<void(bool)> onChanged, const QFont &titleFont,
                                                   const QColor &titleColor, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_selected(selected)
    , m_onChanged(std::move(onChanged))
    , m_font(titleFont)
    , m_color(titleColor)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FullWidthSelectionWidget::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

QSize FullWidthSelectionWidget::sizeHint() const
{
    const QFontMetricsF fm(m_font);
    return {2 * kPaddingX + SelectionCheckBoxPainter::kSide + static_cast<int>(std::ceil(fm.horizontalAdvance(m_title))),
            std::max<int>(SelectionCheckBoxPainter::kSide, static_cast<int>(std::ceil(fm.height()))) + 2 * kPaddingY};
}

QSize FullWidthSelectionWidget::minimumSizeHint() const
{
    // The title's width is left out, so the row may narrow until its title is elided; the height
    // stays that of sizeHint.
    return {2 * kPaddingX + SelectionCheckBoxPainter::kSide, sizeHint().height()};
}

void FullWidthSelectionWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (underMouse()) {
        QColor hover = m_color;
        hover.setAlphaF(0.04);
        p.fillRect(rect(), hover);
    }
    const QRectF inner = QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    // The title gets its natural width, capped at what the box leaves of the inner rect and never
    // negative.
    const double titleWidth = std::min(std::max(0.0, inner.width() - SelectionCheckBoxPainter::kSide),
                                       QFontMetricsF(m_font).horizontalAdvance(m_title));
    const double rowWidth = SelectionCheckBoxPainter::kSide + titleWidth;
    // Centres box and title as one row: an inner width of 200 and a row of 120 put the box 40 in
    // from the inner left.
    const double x = inner.left() + (inner.width() - rowWidth) / 2;
    const QRectF square(x, inner.center().y() - SelectionCheckBoxPainter::kSide / 2.0, SelectionCheckBoxPainter::kSide,
                        SelectionCheckBoxPainter::kSide);
    SelectionCheckBoxPainter::paint(p, square, m_selected);
    ElidedLabel::paint(p, QRectF(square.right(), inner.top(), titleWidth + 1, inner.height()), m_title, m_font, m_color,
                       1, Qt::AlignLeft | Qt::AlignVCenter);
}

void FullWidthSelectionWidget::toggle()
{
    // The handler runs on a copy, so it keeps its callable even if the call reassigns m_onChanged;
    // an empty handler does nothing.
    if (auto handler = m_onChanged) {
        handler(!m_selected);
    }
}

void FullWidthSelectionWidget::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
    }
}

void FullWidthSelectionWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a left press released inside the widget counts; any release clears the press, so
    // dragging out cancels the tap.
    const bool tap = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (tap) {
        toggle();
    }
}

void FullWidthSelectionWidget::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        toggle();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kestrio
