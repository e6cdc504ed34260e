/*
 * A child overlay that watches its parent through an event filter. On a resize it matches the
 * parent's rect; on focus-in it refits, rises above the other children and shows; on focus-out it
 * hides. Painting draws the focus mark over its whole rect.
 */
#include "widgets/foundation/focus_mark_overlay.h"

#include "widgets/foundation/focus_mark.h"

#include <QEvent>
#include <QPainter>

namespace kestrio {

FocusMarkOverlay::FocusMarkOverlay(QWidget *marked, double radius)
    : QWidget(marked)
    , m_radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(marked->rect());
    // Visible at once if the marked widget already has the focus, since no FocusIn will come for
    // that.
    setVisible(marked->hasFocus());
    marked->installEventFilter(this);
}

bool FocusMarkOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            break;
        case QEvent::FocusIn:
            setGeometry(parentWidget()->rect());
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMarkOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFocusMark(painter, QRectF(rect()), m_radius);
}

} // namespace kestrio
