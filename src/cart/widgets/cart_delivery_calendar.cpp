#include "cart/widgets/cart_delivery_calendar.h"

#include <QPainter>
#include <QTextCharFormat>

namespace kestrio {

CartDeliveryCalendar::CartDeliveryCalendar(QWidget *parent)
    : QCalendarWidget(parent)
{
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
