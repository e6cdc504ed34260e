#include "widgets/foundation/accessibility/calendar_days_accessible.h"

#include "widgets/foundation/accessibility/calendar_day_accessible.h"

#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QTableView>

namespace kestrio {

namespace {

// A page shows six weeks of seven days, below the weekday names and right of the week
// numbers where those are shown.
constexpr int kWeeksOnAPage = 6;
constexpr int kDaysInAWeek = 7;

} // namespace

bool CalendarDaysAccessible::serves(const QWidget *widget)
{
    // Known by its class name: Qt keeps the class to itself.
    return widget->inherits("QCalendarView");
}

CalendarDaysAccessible::CalendarDaysAccessible(QTableView *view)
    : PaintedRowsAccessible(view, this)
{
}

CalendarDaysAccessible::~CalendarDaysAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_days))
        QAccessible::deleteAccessibleInterface(id);
}

QTableView *CalendarDaysAccessible::view() const
{
    return static_cast<QTableView *>(widget());
}

QCalendarWidget *CalendarDaysAccessible::calendar() const
{
    for (QWidget *up = view()->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto *found = qobject_cast<QCalendarWidget *>(up))
            return found;
    }
    return nullptr;
}

int CalendarDaysAccessible::places() const
{
    // A cell's place counts the header column, shown or not.
    const QAbstractItemModel *model = view()->model();
    return model ? model->columnCount() + 1 : 1;
}

QModelIndex CalendarDaysAccessible::cellAt(int place) const
{
    const QAbstractItemModel *model = view()->model();
    const int row = place / places() - 1;
    const int column = place % places() - 1;
    if (!model || row < 0 || column < 0)
        return {};
    return model->index(row, column);
}

int CalendarDaysAccessible::placeOf(QDate date) const
{
    for (int place = 0; place < paintedRowCount(); ++place) {
        if (dateAt(place) == date)
            return place;
    }
    return -1;
}

QDate CalendarDaysAccessible::dateAt(int place) const
{
    const QCalendarWidget *shown = calendar();
    const QModelIndex cell = cellAt(place);
    if (!shown || !cell.isValid())
        return {};
    const QAbstractItemModel *model = view()->model();
    const int week = cell.row() - (model->rowCount() - kWeeksOnAPage);
    if (week < 0 || cell.column() < model->columnCount() - kDaysInAWeek)
        return {};
    bool isDay = false;
    const int day = cell.data(Qt::DisplayRole).toInt(&isDay);
    if (!isDay)
        return {};
    // The cell shows only the day of the month. The page's first week ends with the 7th at
    // the latest and its last two begin with the 22nd at the earliest, so a larger day in
    // the first week is of the month before and a smaller one in the last two of the month
    // after.
    const QCalendar system = shown->calendar();
    QDate month(shown->yearShown(), shown->monthShown(), 1, system);
    if (week == 0 && day > kDaysInAWeek)
        month = month.addMonths(-1, system);
    else if (week >= kWeeksOnAPage - 2 && day < 2 * kDaysInAWeek + 1)
        month = month.addMonths(1, system);
    return QDate(month.year(system), month.month(system), day, system);
}

int CalendarDaysAccessible::paintedRowCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? (model->rowCount() + 1) * places() : 0;
}

QString CalendarDaysAccessible::paintedRowText(int row) const
{
    const QDate date = dateAt(row);
    return date.isValid() ? CalendarDayAccessible::nameOf(date, view()->locale()) : QString();
}

QRect CalendarDaysAccessible::paintedRowRect(int row) const
{
    return view()->visualRect(cellAt(row));
}

int CalendarDaysAccessible::paintedRowAt(const QPoint &point) const
{
    const QModelIndex cell = view()->indexAt(point);
    return cell.isValid() ? (cell.row() + 1) * places() + cell.column() + 1 : -1;
}

QStringList CalendarDaysAccessible::paintedRowActions(int row) const
{
    Q_UNUSED(row)
    return {};
}

void CalendarDaysAccessible::triggerPaintedRowAction(int row, int action)
{
    Q_UNUSED(row)
    Q_UNUSED(action)
}

int CalendarDaysAccessible::currentPaintedRow() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? (current.row() + 1) * places() + current.column() + 1 : -1;
}

bool CalendarDaysAccessible::isPaintedRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex cell = cellAt(row);
    return selection && cell.isValid() && selection->isSelected(cell);
}

QAccessibleInterface *CalendarDaysAccessible::child(int index) const
{
    watchModel();
    const QDate date = dateAt(index);
    if (!date.isValid())
        return PaintedRowsAccessible::child(index);
    if (const auto found = m_days.constFind(date.toJulianDay()); found != m_days.cend())
        return QAccessible::accessibleInterface(*found);
    auto *made = new CalendarDayAccessible(view(), date);
    m_days.insert(date.toJulianDay(), QAccessible::registerAccessibleInterface(made));
    return made;
}

void CalendarDaysAccessible::endGoneParts() const
{
    for (auto day = m_days.begin(); day != m_days.end();) {
        const auto *kept = dynamic_cast<CalendarDayAccessible *>(QAccessible::accessibleInterface(*day));
        if (kept && kept->isThere()) {
            ++day;
            continue;
        }
        PartAccessible::end(*day);
        day = m_days.erase(day);
    }
}

int CalendarDaysAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (const auto *day = dynamic_cast<const CalendarDayAccessible *>(child))
        return placeOf(day->date());
    return PaintedRowsAccessible::indexOfChild(child);
}

} // namespace kestrio
