#pragma once

class QWidget;

namespace kestrio {

// Fades a widget by an opacity effect that exists only while the widget is not fully
// opaque. A fully opaque opacity effect paints its widget straight onto the window's
// painter, and an effect inside it (a card's shadow) then fails to open a painter of
// its own: Qt warns "A paint device can only be painted by one painter at a time" and
// the inner effect is not drawn.
void setWidgetOpacity(QWidget *widget, double opacity);

} // namespace kestrio
