#pragma once

#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/painted_rows_accessible.h"

#include <QDate>
#include <QHash>

class QCalendarWidget;
class QModelIndex;
class QTableView;

namespace kestrio {

// The days of a calendar (the table inside QCalendarWidget) read as a list: one item per day
// on the page (CalendarDayAccessible), named by its date in the calendar's language, and
// only the day the keyboard is on reporting the keys while the table has them. Qt's own
// reading has its current day report the keys whether the table has them or not.
//
// Qt numbers the table's cells in the focus and selection events it sends with a place for
// the header row and the header column, shown or not, and counts the weekday names' row
// among the cells: the items are numbered so too, every place that holds no day being a gap
// that a reader passes over.
class CalendarDaysAccessible : public PaintedRows, public PaintedRowsAccessible {
public:
    [[nodiscard]] static bool serves(const QWidget *widget);

    explicit CalendarDaysAccessible(QTableView *view);
    ~CalendarDaysAccessible() override;

    // The place of the day on the page shown, or -1.
    [[nodiscard]] int placeOf(QDate date) const;

    [[nodiscard]] int paintedRowCount() const override;
    [[nodiscard]] QString paintedRowText(int row) const override;
    [[nodiscard]] QRect paintedRowRect(int row) const override;
    [[nodiscard]] int paintedRowAt(const QPoint &point) const override;
    [[nodiscard]] QStringList paintedRowActions(int row) const override;
    void triggerPaintedRowAction(int row, int action) override;
    [[nodiscard]] int currentPaintedRow() const override;
    [[nodiscard]] bool isPaintedRowSelected(int row) const override;

    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

protected:
    // The page turned, or the days were laid out anew.
    void endGoneParts() const override;

private:
    [[nodiscard]] QTableView *view() const;
    [[nodiscard]] QCalendarWidget *calendar() const;
    [[nodiscard]] int places() const;
    [[nodiscard]] QModelIndex cellAt(int place) const;
    // The day in `place`, as Qt numbers the table's cells; invalid for a place without one.
    [[nodiscard]] QDate dateAt(int place) const;

    // The days' items by their Julian day, made when first asked for and kept while the
    // page shows the day.
    mutable QHash<qint64, QAccessible::Id> m_days;
};

} // namespace kestrio
