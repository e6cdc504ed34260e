#pragma once

#include "widgets/foundation/accessibility/part_accessible.h"

#include <QDate>
#include <QPointer>

class QLocale;
class QTableView;

namespace kestrio {

class CalendarDaysAccessible;

// One day of a calendar's table (CalendarDaysAccessible): a list item named by its date. It
// is that day for its whole life, wherever a page shows it: a screen reader keeps the names
// of the objects it has read, and an item that stood for another day once the page turned
// would be read by the old day's name. It is there while the page shown holds the day; the
// table ends it when the page turns away from it.
class CalendarDayAccessible : public PartAccessible {
public:
    CalendarDayAccessible(QTableView *view, QDate date);

    [[nodiscard]] QDate date() const { return m_date; }
    // The date as the day is named, in that language.
    [[nodiscard]] static QString nameOf(QDate date, const QLocale &locale);

    bool isThere() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    [[nodiscard]] CalendarDaysAccessible *days() const;
    // Its place on the page shown, or -1 when the page does not show it.
    [[nodiscard]] int place() const;

    QPointer<QTableView> m_view;
    QDate m_date;
};

} // namespace kestrio
