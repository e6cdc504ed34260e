#include "support/registered_test.h"
#include "widgets/foundation/accessibility/accessible_factory.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

using namespace kestrio;

// The days of a calendar as a screen reader reads them: every day on the page is an item
// named, in the calendar's language, by the date that a click on its place picks, whichever
// month the page shows and whatever it shows beside the days.
class TestCalendarDaysReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installAccessibleFactory();
    }

    void eachDayIsNamedByItsDate_data();
    void eachDayIsNamedByItsDate();
    void aDayStaysItsDayWhenThePageTurns();
};

void TestCalendarDaysReading::eachDayIsNamedByItsDate_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QCalendarWidget::HorizontalHeaderFormat>("weekdays");
    QTest::addColumn<QCalendarWidget::VerticalHeaderFormat>("weekNumbers");
    QTest::addColumn<QLocale>("locale");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Qt then shows a whole week of the month before.
    QTest::newRow("1st in the first column")
        << QDate(2026, 2, 1) << Qt::Sunday << QCalendarWidget::ShortDayNames
        << QCalendarWidget::NoVerticalHeader << english;
    QTest::newRow("1st in the last column, 31st in the sixth week")
        << QDate(2026, 8, 1) << Qt::Monday << QCalendarWidget::ShortDayNames
        << QCalendarWidget::NoVerticalHeader << english;
    QTest::newRow("week numbers") << QDate(2026, 12, 1) << Qt::Monday << QCalendarWidget::ShortDayNames
                                  << QCalendarWidget::ISOWeekNumbers << english;
    QTest::newRow("no weekday names")
        << QDate(2027, 1, 1) << Qt::Sunday << QCalendarWidget::NoHorizontalHeader
        << QCalendarWidget::NoVerticalHeader << english;
    QTest::newRow("German") << QDate(2026, 3, 1) << Qt::Monday << QCalendarWidget::ShortDayNames
                            << QCalendarWidget::NoVerticalHeader
                            << QLocale(QLocale::German, QLocale::Germany);
}

void TestCalendarDaysReading::eachDayIsNamedByItsDate()
{
    QFETCH(QDate, shown);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QCalendarWidget::HorizontalHeaderFormat, weekdays);
    QFETCH(QCalendarWidget::VerticalHeaderFormat, weekNumbers);
    QFETCH(QLocale, locale);
    QCalendarWidget calendar;
    calendar.setLocale(locale);
    calendar.setFirstDayOfWeek(firstDay);
    calendar.setHorizontalHeaderFormat(weekdays);
    calendar.setVerticalHeaderFormat(weekNumbers);
    calendar.setCurrentPage(shown.year(), shown.month());
    calendar.resize(500, 400);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *days = calendar.findChild<QTableView *>();
    QVERIFY(days);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(days);
    QVERIFY(list);
    QSignalSpy clicked(&calendar, &QCalendarWidget::clicked);
    int named = 0;
    for (int place = 0; place < list->childCount(); ++place) {
        QAccessibleInterface *item = list->child(place);
        QVERIFY(item);
        if (item->role() != QAccessible::ListItem)
            continue;
        ++named;
        const QString name = item->text(QAccessible::Name);
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                          days->viewport()->mapFromGlobal(item->rect().center()));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(name, locale.toString(clicked.takeFirst().constFirst().toDate(), QLocale::LongFormat));
        // A click on a day of the month before or after turns the page.
        calendar.setCurrentPage(shown.year(), shown.month());
    }
    QCOMPARE(named, 42);
}

// A screen reader keeps the names of the objects it has read: the item it read for a day is
// never another day's. It goes as the page turns away from its day, and the place gets the
// item of the day shown there.
void TestCalendarDaysReading::aDayStaysItsDayWhenThePageTurns()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QCalendarWidget calendar;
    calendar.setLocale(english);
    calendar.setFirstDayOfWeek(Qt::Sunday);
    calendar.setCurrentPage(2026, 12);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(calendar.findChild<QTableView *>());
    QVERIFY(list);
    const auto placeOf = [list](QDate date) {
        const QString name = QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QLocale::LongFormat);
        int place = 0;
        while (place < list->childCount() && list->child(place)->text(QAccessible::Name) != name)
            ++place;
        return place < list->childCount() ? place : -1;
    };
    const int place = placeOf(QDate(2026, 12, 20));
    QVERIFY(place >= 0);
    // Also on the next page, as a day of the month before.
    const int kept = placeOf(QDate(2026, 12, 29));
    QVERIFY(kept >= 0);
    const QAccessible::Id keptItem = QAccessible::uniqueId(list->child(kept));
    const QAccessible::Id read = QAccessible::uniqueId(list->child(place));

    calendar.showNextMonth();
    QCOMPARE(QAccessible::accessibleInterface(read), nullptr);
    QCOMPARE(list->child(place)->text(QAccessible::Name),
             english.toString(QDate(2027, 1, 17), QLocale::LongFormat));
    QCOMPARE(QAccessible::uniqueId(list->child(placeOf(QDate(2026, 12, 29)))), keptItem);
}

KESTRIO_TEST_MAIN(TestCalendarDaysReading)
#include "tst_calendar_days_reading.moc"
