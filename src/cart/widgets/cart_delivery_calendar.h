#pragma once

#include <QCalendarWidget>

namespace kestrio {

// The delivery date's calendar. The toolkit's calendar greys the days of the neighbouring
// months on its page, in the grey of the days it refuses; here those that may be picked
// look like the other days that may be picked.
class CartDeliveryCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit CartDeliveryCalendar(QWidget *parent = nullptr);

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
};

} // namespace kestrio
