#pragma once

#include <QAccessibleWidget>

namespace kestrio {

// A widget placed over a row of a list of painted rows (PaintedRows::paintedRowWidget):
// the reader finds it among the list's rows, in that row's place, with its controls. Its
// parent is the list, not the list's viewport, which the reader never meets.
class RowWidgetAccessible : public QAccessibleWidget {
public:
    // The dynamic property that marks such a widget.
    static constexpr const char *kProperty = "kestrioPlacedOverRow";

    // Marks a widget made to be placed over a row. Call it before the widget is first asked
    // for its accessible: Qt asks as the widget is made and placed, before the list knows
    // the widget as its row's.
    static void mark(QWidget *widget);

    explicit RowWidgetAccessible(QWidget *widget);

    QAccessibleInterface *parent() const override;
};

} // namespace kestrio
