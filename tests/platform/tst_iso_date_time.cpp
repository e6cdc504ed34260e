/*
 * Tests that IsoDateTime::parse reads local wall-clock texts in a fixed daylight-saving zone,
 * including the skipped spring hour and the repeated autumn hour, and refuses impossible or
 * malformed dates. initTestCase sets the zone before any row runs, so the expected instants hold
 * on any machine. Each accepted text is parsed, converted to UTC and formatted back, then compared
 * with the expected instant.
 */
#include "platform/records/iso_date_time.h"
#include "support/registered_test.h"

#include <QtTest>

#include <ctime>

using namespace kestrio::records;
using namespace Qt::StringLiterals;

class IsoDateTimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void localTimesAreAlwaysValid_data();
    void localTimesAreAlwaysValid();
    void repeatedAutumnHourIsValid();
    void brokenTextsAreRefused_data();
    void brokenTextsAreRefused();
};

void IsoDateTimeTest::initTestCase()
{
    // A zone with daylight-saving changes, whatever the machine runs in.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library reread TZ after qputenv; without it the zone read at process start
    // may stay in force and the expected offsets would not match.
    tzset();
}

void IsoDateTimeTest::localTimesAreAlwaysValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("instant");
    // Winter is one hour ahead of UTC and summer two, so 10:00 local becomes 09:00Z here and
    // 08:00Z in the next row.
    QTest::newRow("winter") << u"2026-01-15T10:00:00.000"_s << u"2026-01-15T09:00:00.000Z"_s;
    QTest::newRow("summer") << u"2026-07-15T10:00:00.000"_s << u"2026-07-15T08:00:00.000Z"_s;
    QTest::newRow("last minute before the spring gap")
        << u"2026-03-29T01:59:00.000"_s << u"2026-03-29T00:59:00.000Z"_s;
    // 02:00 to 03:00 is skipped in spring: read with the offset before the change.
    QTest::newRow("start of the spring gap") << u"2026-03-29T02:00:00.000"_s << u"2026-03-29T01:00:00.000Z"_s;
    QTest::newRow("inside the spring gap") << u"2026-03-29T02:30:00.000"_s << u"2026-03-29T01:30:00.000Z"_s;
    QTest::newRow("end of the spring gap") << u"2026-03-29T02:59:59.999"_s << u"2026-03-29T01:59:59.999Z"_s;
    // After the gap the offset is two hours, so 03:00 gives 01:00Z, the same instant as the 02:00
    // row above: two texts an hour apart name one instant.
    QTest::newRow("first minute after the spring gap")
        << u"2026-03-29T03:00:00.000"_s << u"2026-03-29T01:00:00.000Z"_s;
    // A text with Z is read as UTC, so the local gap does not shift it; the expected value also
    // shows that format always writes milliseconds.
    QTest::newRow("with a zone inside the local gap")
        << u"2026-03-29T02:30:00Z"_s << u"2026-03-29T02:30:00.000Z"_s;
}

void IsoDateTimeTest::localTimesAreAlwaysValid()
{
    QFETCH(QString, text);
    QFETCH(QString, instant);
    const Result<QDateTime> parsed = IsoDateTime::parse(text);
    QVERIFY(parsed.ok());
    QVERIFY(parsed.value().isValid());
    // Formatting the UTC form keeps the comparison independent of the local zone; format returns a
    // Result that can fail.
    const Result<QString> utc = IsoDateTime::format(parsed.value().toUTC());
    QVERIFY(utc.ok());
    QCOMPARE(utc.value(), instant);
}

void IsoDateTimeTest::repeatedAutumnHourIsValid()
{
    // 02:30 on this day happens twice; the test checks only that a valid value comes back, not
    // which of the two offsets is chosen.
    const Result<QDateTime> parsed = IsoDateTime::parse(u"2026-10-25T02:30:00.000"_s);
    QVERIFY(parsed.ok());
    QVERIFY(parsed.value().isValid());
}

void IsoDateTimeTest::brokenTextsAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << u"yesterday"_s;
    // February 30 does not exist and hour 24 is out of range: both are well formed but must still
    // be refused.
    QTest::newRow("no such day") << u"2026-02-30T10:00:00.000"_s;
    QTest::newRow("no such hour") << u"2026-03-29T24:30:00.000"_s;
}

void IsoDateTimeTest::brokenTextsAreRefused()
{
    QFETCH(QString, text);
    QVERIFY(!IsoDateTime::parse(text).ok());
}

KESTRIO_TEST_GUILESS_MAIN(IsoDateTimeTest)
#include "tst_iso_date_time.moc"
