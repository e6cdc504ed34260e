/*
 * Fades a widget with an opacity effect that exists only below full opacity. An effect already
 * present is reused, and at an opacity of 1 or more it is removed.
 */
#include "widgets/foundation/widget_opacity.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace kestrio {

void setWidgetOpacity(QWidget *widget, double opacity)
{
    if (widget == nullptr) {
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (opacity >= 1.0) {
        if (effect != nullptr) {
            widget->setGraphicsEffect(nullptr);
        }
        return;
    }
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace kestrio
