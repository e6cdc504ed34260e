/*
 * Draws a fixed-size round back-arrow button, with a circular splash while hovered or pressed and
 * a focus mark while focused. Return and Enter click it, and every other key goes to the base
 * class. The enter and leave events keep the hover flag and each asks for a repaint.
 */
#include "app/widgets/back_button.h"

#include "theme/apply_theme.h"
#include "widgets/foundation/focus_mark.h"
#include "widgets/foundation/standard_texts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

BackButton::BackButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("backButton"));
    setAccessibleName(StandardTexts::back());
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a mouse click does not leave the button focused.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(kSize, kSize);
}

QSize BackButton::sizeHint() const
{
    return QSize(kSize, kSize);
}

void BackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Falls back to the palette's text colour when the theme leaves the app-bar foreground unset.
    const QColor color = currentTheme().appBar.foregroundColor.isValid()
                             ? currentTheme().appBar.foregroundColor
                             : palette().color(QPalette::WindowText);
    if (m_hovered || isDown()) {
        QColor splash = color;
        // The splash is twice as strong while pressed: 0.16 against 0.08 on hover.
        splash.setAlphaF(isDown() ? 0.16 : 0.08);
        painter.setPen(Qt::NoPen);
        painter.setBrush(splash);
        painter.drawEllipse(rect().center() + QPointF(0.5, 0.5), 20, 20);
    }
    // The usual back arrow, 24 across, centred.
    const QPointF c = QRectF(rect()).center();
    QPainterPath arrow;
    // The shaft runs from 8 right of centre to 7 left, and the head's two strokes meet 7.5 left of
    // centre, 6.5 above and below it.
    arrow.moveTo(c.x() + 8, c.y());
    arrow.lineTo(c.x() - 7, c.y());
    arrow.moveTo(c.x() - 1, c.y() - 6.5);
    arrow.lineTo(c.x() - 7.5, c.y());
    arrow.lineTo(c.x() - 1, c.y() + 6.5);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    if (hasFocus())
        paintFocusMark(painter, QRectF(rect()), kSize / 2.0);
}

void BackButton::keyPressEvent(QKeyEvent *e)
{
    // Accepted here so the key press does not reach the parents.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void BackButton::enterEvent(QEnterEvent *e)
{
    // The repaint makes the splash appear or go.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BackButton::leaveEvent(QEvent *e)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(e);
}

} // namespace kestrio
