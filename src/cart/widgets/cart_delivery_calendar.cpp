#include "cart/widgets/cart_delivery_calendar.h"

#include <QPainter>
#include <QTextCharFormat>

namespace kestrio {

CartDeliveryCalendar::CartDeliveryCalendar(QWidget *parent)
    : QCalendarWidget(parent)
{
    connect(this, &QCalendarWidget::currentPageChanged, this, &CartDeliveryCalendar::nameMonths);
    nameMonths();
}

bool CartDeliveryCalendar::event(QEvent *e)
{
    if (e->type() == QEvent::LocaleChange)
        nameMonths();
    return QCalendarWidget::event(e);
}

void CartDeliveryCalendar::nameMonths()
{
    // As the month and year above the days read, in the calendar's language.
    const QDate shown(yearShown(), monthShown(), 1);
    const auto monthOf = [this](QDate date) -> QString {
        return locale().standaloneMonthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
    };
    const std::pair<const char *, QDate> named[] = {{"qt_calendar_prevmonth", shown.addMonths(-1)},
                                                    {"qt_calendar_nextmonth", shown.addMonths(1)},
                                                    {"qt_calendar_calendarview", shown}};
    for (const auto &[name, month] : named) {
        if (auto *part = findChild<QWidget *>(QLatin1String(name)))
            part->setAccessibleName(monthOf(month));
    }
}

void CartDeliveryCalendar::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    const bool shownMonth = date.year() == yearShown() && date.month() == monthShown();
    const bool pickable = date >= minimumDate() && date <= maximumDate();
    // The chosen day keeps the toolkit's selection.
    if (shownMonth || !pickable || date == selectedDate()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    // As the toolkit draws a day of the month shown: the text colour, then the weekday's
    // and the day's own formats.
    QTextCharFormat format;
    format.setForeground(palette().brush(QPalette::Text));
    format.setBackground(palette().brush(QPalette::Base));
    format.merge(weekdayTextFormat(static_cast<Qt::DayOfWeek>(date.dayOfWeek())));
    format.merge(dateTextFormat(date));
    painter->save();
    painter->fillRect(rect, format.background());
    painter->setPen(format.foreground().color());
    painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
    painter->restore();
}

} // namespace kestrio
