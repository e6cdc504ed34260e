#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

namespace kestrio {

// The accessible of the viewport of a scroll area that takes the keys itself. The viewport
// passes its focus on to the area (its focus proxy), so Qt reports the area's focus on the
// viewport too, and a screen reader meets a second, nameless focused object. Here only the
// area reports it.
class ViewportAccessible : public QAccessibleWidget {
public:
    // The dynamic property that marks such a viewport.
    static constexpr const char *kProperty = "kestrioFocusedThroughArea";

    // Call it before the viewport is first asked for its accessible.
    static void install(QAbstractScrollArea *area);

    explicit ViewportAccessible(QWidget *viewport);

    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;

private:
    bool focusIsTheArea() const;
};

} // namespace kestrio
