/*
 * Answers for one calendar day on demand, with no widget of its own: each answer is worked out
 * from the table view, from the table's accessible found through Qt, and from the day's place on
 * the page shown. While that place is 0 or more the day is there; otherwise its rect is empty and
 * its state invalid.
 */
#include "widgets/foundation/accessibility/calendar_day_accessible.h"

#include "widgets/foundation/accessibility/calendar_days_accessible.h"

#include <QLocale>
#include <QTableView>

namespace kestrio {

CalendarDayAccessible::CalendarDayAccessible(QTableView *view, QDate date)
    : m_view(view)
    , m_date(date)
{
}

QString CalendarDayAccessible::nameOf(QDate date, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat);
}

bool CalendarDayAccessible::isThere() const
{
    // Once the view is destroyed the QPointer reads null, which ends the day even before the table
    // prunes it.
    return m_view && place() >= 0;
}

QWindow *CalendarDayAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

CalendarDaysAccessible *CalendarDayAccessible::days() const
{
    // Looked up through Qt on each call from the view, so it is nullptr once the view is gone.
    return m_view
               ? dynamic_cast<CalendarDaysAccessible *>(QAccessible::queryAccessibleInterface(m_view.data()))
               : nullptr;
}

QAccessibleInterface *CalendarDayAccessible::parent() const
{
    return days();
}

int CalendarDayAccessible::place() const
{
    const CalendarDaysAccessible *list = days();
    return list ? list->placeOf(m_date) : -1;
}

QString CalendarDayAccessible::text(QAccessible::Text type) const
{
    if (!m_view || type != QAccessible::Name)
        return {};
    return nameOf(m_date, m_view->locale());
}

QRect CalendarDayAccessible::rect() const
{
    // A place of 0 or more means days() just returned the table's accessible, so the calls below
    // on it are made only then.
    const int at = m_view ? place() : -1;
    if (at < 0)
        return {};
    const QRect local = days()->paintedRowRect(at);
    // The cell's rectangle is in viewport coordinates; only its corner is mapped to the screen,
    // and its size is kept.
    return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CalendarDayAccessible::state() const
{
    QAccessible::State state;
    const int at = m_view ? place() : -1;
    if (at < 0) {
        state.invalid = true;
        return state;
    }
    const CalendarDaysAccessible *list = days();
    state.invisible = !m_view->isVisible();
    state.offscreen = !m_view->viewport()->rect().intersects(list->paintedRowRect(at));
    state.focusable = m_view->focusPolicy() != Qt::NoFocus;
    // Focused only while the table has the keys and its current cell is this day, so at most one
    // day claims focus.
    state.focused = m_view->hasFocus() && list->currentPaintedRow() == at;
    state.selectable = true;
    state.selected = list->isPaintedRowSelected(at);
    return state;
}

} // namespace kestrio
