#include "widgets/controls/selection_widget_base.h"

#include "widgets/foundation/focus_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kestrio {

SelectionWidgetBase::SelectionWidgetBase(bool selected, std::function<void(bool)> onChanged,
                                         const QFont &textFont, const QColor &textColor,
                                         QSizePolicy::Policy horizontal, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_onChanged(std::move(onChanged))
    , m_font(textFont)
    , m_color(textColor)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(horizontal, QSizePolicy::Fixed);
}

void SelectionWidgetBase::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

QRectF SelectionWidgetBase::paintHoverAndInner(QPainter &painter) const
{
    if (underMouse()) {
        QColor hover = m_color;
        hover.setAlphaF(0.04);
        painter.fillRect(rect(), hover);
    }
    if (hasFocus()) {
        paintFocusMark(painter, QRectF(rect()), 4);
    }
    return QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
}

void SelectionWidgetBase::toggle()
{
    if (auto handler = m_onChanged) {
        handler(!m_selected);
    }
}

void SelectionWidgetBase::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
    }
}

void SelectionWidgetBase::mouseReleaseEvent(QMouseEvent *e)
{
    const bool tap = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (tap) {
        toggle();
    }
}

void SelectionWidgetBase::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        toggle();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kestrio
