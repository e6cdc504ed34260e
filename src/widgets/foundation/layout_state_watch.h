#pragma once

#include "widgets/foundation/layout_state.h"

#include <QPointer>
#include <functional>

class QEvent;

namespace kestrio {

// Follows the nearest LayoutState above a widget: on a new parent or when shown, finds it
// again, moves the variant signal to the widget's handler and hands it the current variant
// (small without a LayoutState).
class LayoutStateWatch {
public:
    LayoutStateWatch(QWidget *widget, std::function<void(LayoutVariant)> onVariant);

    // Watches again when `e` gives the widget a new parent or shows it; call from event().
    void handle(const QEvent *e);
    // Finds the LayoutState again and hands the handler its variant.
    void watch();
    // The variant of the LayoutState found last; small without one.
    LayoutVariant variant() const;

private:
    QWidget *m_widget;
    std::function<void(LayoutVariant)> m_onVariant;
    QPointer<LayoutState> m_state;
};

} // namespace kestrio
