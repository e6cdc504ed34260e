#pragma once

#include <QAccessibleWidget>

namespace kestrio {

// The accessible of a widget that passes its focus on to another (its focus proxy): the
// viewport of a scroll area (a text field of many lines, a list, a scrolling page) to the
// area, a calendar to its table of days. Qt reports the focus of the one that has the keys
// on the widget too, and a screen reader meets a second focused object. Here only the one
// that has the keys reports them.
class ViewportAccessible : public QAccessibleWidget {
public:
    // Whether this accessible serves `widget`: a plain widget (a viewport is one, made
    // before its area makes it its focus proxy), or a calendar.
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit ViewportAccessible(QWidget *widget);

    QAccessible::State state() const override;
    QAccessibleInterface *focusChild() const override;

private:
    bool focusIsTheArea() const;
};

} // namespace kestrio
