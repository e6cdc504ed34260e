/*
 * An indeterminate spinner driven by time. While visible and animations are enabled, a timer
 * repaints about every 16 ms. An elapsed clock supplies the phase, and paintEvent derives the
 * arc's length and start angle from it. showEvent restarts the clock and starts the timer, and
 * hideEvent stops the timer. With the timer stopped, a fixed frame at phase 0.25 is drawn.
 */
#include "widgets/controls/circular_progress_indicator.h"

#include "theme/apply_theme.h"
#include "widgets/foundation/animation_settings.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace kestrio {

namespace {
constexpr int kSide = 36;
constexpr int kFrameMs = 16;
constexpr double kTurnMs = 1333; // one sweep of the arc
} // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    m_tick.setInterval(kFrameMs);
    // qOverload selects the parameterless update() slot out of QWidget's overloads.
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CircularProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QColor CircularProgressIndicator::color() const
{
    // The theme's primary colour is read on each call, so an unset colour follows the current
    // theme.
    return m_color.isValid() ? m_color : currentTheme().colorScheme.primary;
}

void CircularProgressIndicator::setStrokeWidth(double width)
{
    m_strokeWidth = width;
    update();
}

QSize CircularProgressIndicator::sizeHint() const
{
    return {kSide, kSide};
}

QSize CircularProgressIndicator::minimumSizeHint() const
{
    return {kSide, kSide};
}

void CircularProgressIndicator::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Restarted on each show, so the animation begins from phase 0.
    m_clock.start();
    if (AnimationSettings::enabled()) {
        m_tick.start();
    }
}

void CircularProgressIndicator::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    m_tick.stop();
}

void CircularProgressIndicator::paintEvent(QPaintEvent *)
{
    // Phase counts sweeps of kTurnMs. When still, t = 0.25 gives a span of 20 + 250 × (0.5 - 0.5
    // cos(π/4)), about 56.6°, starting at 135°.
    const double t = m_tick.isActive() ? static_cast<double>(m_clock.elapsed()) / kTurnMs : 0.25;
    // The arc grows from a short dash to three quarters and back while the whole turns.
    const double span = 20 + 250 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / 2));
    // The start rotates 540° per sweep; the span's grow-and-shrink repeats every two sweeps.
    const double start = std::fmod(t * 360.0 * 1.5, 360.0);

    // Shrinking by one stroke width keeps half a stroke of room on each side, so the arc is not
    // clipped.
    const double side = std::min(width(), height()) - m_strokeWidth;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color(), m_strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // Qt takes angles in sixteenths of a degree; negative values run clockwise.
    p.drawArc(box, static_cast<int>(-start * 16), static_cast<int>(-span * 16));
}

} // namespace kestrio
