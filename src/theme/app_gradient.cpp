/*
 * Shows one child widget edge to edge on a vertical gradient: the constructor makes the child
 * see-through so the frame's paint shows behind it, and each paint reads its colours from the
 * current theme's extras.
 */
#include "theme/app_gradient.h"

#include "theme/apply_theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

AppGradient::AppGradient(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A null child leaves an empty frame.
    if (m_child) {
        m_child->setAttribute(Qt::WA_TranslucentBackground);
        m_child->setAutoFillBackground(false);
        layout->addWidget(m_child);
    }
}

void AppGradient::paintEvent(QPaintEvent *)
{
    const auto &extras = currentTheme().extras;
    // Without extras nothing is drawn.
    if (!extras)
        return;
    QPainter painter(this);
    QLinearGradient gradient(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
    gradient.setColorAt(0, extras->gradientTopColor);
    gradient.setColorAt(1, extras->gradientBottomColor);
    painter.fillRect(rect(), gradient);
}

} // namespace kestrio
