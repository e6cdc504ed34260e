#pragma once

#include <QCalendarWidget>

namespace kestrio {

// The delivery date's calendar. The toolkit's calendar greys the days of the neighbouring
// months on its page, in the grey of the days it refuses; here those that may be picked
// look like the other days that may be picked. Its month arrows, which show no text, and
// its table of days are named for a screen reader by the months they show.
class CartDeliveryCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit CartDeliveryCalendar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    void nameMonths();
};

} // namespace kestrio
