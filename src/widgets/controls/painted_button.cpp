/*
 * Gives the kit's painted buttons a shared base: one press handler that drives the enabled state,
 * Return and Enter counted as presses, and the whole rectangle as the hit area. Subclasses call
 * paintSurface from their painting. paintSurface draws, in order, the background fill, a hover or
 * press overlay tinted from the foreground, a border kept inside the shape, and the focus mark,
 * all within a saved painter state.
 */
#include "widgets/controls/painted_button.h"

#include "widgets/foundation/focus_mark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

PaintedButton::PaintedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Disabled until setOnPressed supplies a handler.
    setEnabled(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A copy: the handler may replace itself or delete the button.
        if (auto handler = m_onPressed) {
            handler();
        }
    });
}

void PaintedButton::setOnPressed(std::function<void()> handler)
{
    m_onPressed = std::move(handler);
    // An empty std::function disables the button, so clicks never reach a missing handler.
    setEnabled(static_cast<bool>(m_onPressed));
    update();
}

void PaintedButton::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        // click() emits clicked, which runs the handler through the connection made in the
        // constructor; on a disabled button it does nothing.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

bool PaintedButton::hitButton(const QPoint &pos) const
{
    // The whole rectangle counts as a hit, including corners that lie outside a rounded shape.
    return rect().contains(pos);
}

void PaintedButton::paintSurface(QPainter &painter, const QPainterPath &shape, const QColor &background,
                                 const QColor &foreground, const QColor &border, double borderWidth) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (background.isValid()) {
        painter.fillPath(shape, background);
    }
    if (isEnabled() && foreground.isValid()) {
        double opacity = 0;
        // Press takes precedence over hover: the overlay is 0.24 of the foreground's own alpha
        // when the button is down, and 0.08 when the mouse is over it. For example, an opaque
        // foreground gives an alpha of 0.24 while pressed.
        if (isDown()) {
            opacity = 0.24;
        } else if (underMouse()) {
            opacity = 0.08;
        }
        if (opacity > 0) {
            QColor overlay = foreground;
            overlay.setAlphaF(overlay.alphaF() * opacity);
            painter.fillPath(shape, overlay);
        }
    }
    if (border.isValid() && border.alpha() > 0) {
        QPen pen(border, borderWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The stroke lies inside the shape.
        const QRectF bounds = shape.boundingRect();
        const double inset = borderWidth / 2;
        QPainterPath inner;
        if (bounds.width() > 2 * inset && bounds.height() > 2 * inset) {
            // The path is scaled about its centre so that the stroke's outer half stays inside the
            // bounds. For example, a shape 100 wide with a border of 2 scales to 98, and the
            // stroke's outer edge lands on 100.
            const QTransform t = QTransform::fromTranslate(bounds.center().x(), bounds.center().y())
                                     .scale((bounds.width() - borderWidth) / bounds.width(),
                                            (bounds.height() - borderWidth) / bounds.height())
                                     .translate(-bounds.center().x(), -bounds.center().y());
            inner = t.map(shape);
        } else {
            // Too small to shrink, so the shape is stroked as it is.
            inner = shape;
        }
        painter.drawPath(inner);
    }
    if (hasFocus()) {
        paintFocusMark(painter, shape);
    }
    // Restoring hands the caller back its own antialiasing, pen and brush.
    painter.restore();
}

} // namespace kestrio
