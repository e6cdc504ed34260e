#pragma once

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <optional>

class QCalendarWidget;

namespace kestrio {

// The delivery-date picker: a calendar limited to a range; a chosen date
// closes it with that date, CANCEL, Escape or a tap beside it with none.
class CartDatePicker : public QWidget {
    Q_OBJECT

public:
    CartDatePicker(QDate first, QDate last, QDate initial, QWidget *parent = nullptr);

    [[nodiscard]] QCalendarWidget *calendar() const { return m_calendar; }

    static QCoro::Task<std::optional<QDate>> pick(const QWidget *context, QDate first, QDate last,
                                                  QDate initial);

private:
    QCalendarWidget *m_calendar;
};

} // namespace kestrio
