/*
 * Draws the focus ring of the button it lies over, and filters that button's key presses so that
 * Enter and Return click it; every other event goes on to the overlay base.
 */
#include "scan/widgets/focus_ring.h"

#include "theme/apply_theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace kestrio {

FocusRing::FocusRing(QAbstractButton *button, double radius)
    : FocusMarkOverlay(button, radius)
    , m_button(button)
    , m_radius(radius)
{
}

void FocusRing::paintRing(QPainter &painter, const QRectF &rect, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(currentTheme().colorScheme.primary, 2));
    // The outer ring is inset by one pixel, half its 2-pixel pen, so its stroke stays inside rect;
    // the inner ring is inset by 3 and its radius cut by 2, never below zero, so it sits just
    // within the outer one.
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    painter.setPen(QPen(QColor(Qt::white), 2));
    painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), std::max(0.0, radius - 2),
                            std::max(0.0, radius - 2));
    painter.restore();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_button->isEnabled()) {
            m_button->animateClick();
            return true;
        }
    }
    return FocusMarkOverlay::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRing(painter, QRectF(rect()), m_radius);
}

} // namespace kestrio
