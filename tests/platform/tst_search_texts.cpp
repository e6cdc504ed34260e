/*
 * Tests SearchTexts, a column of texts that sets a flag in a bool table for each text containing a
 * needle. Every result is checked against plain QString::contains on each text alone. The data
 * rows aim at needles that would match across the join of two neighbouring texts, and also cover
 * empty texts, case, overlapping repeats, an empty needle and no texts at all. Further checks run
 * markContaining over a chosen subset of indices, and let two columns mark one shared table in
 * turn.
 */
#include "platform/text/search_texts.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// Appends the texts in order, so index i of the result matches index i of the list.
SearchTexts searchTextsOf(const QStringList &texts)
{
    SearchTexts made;
    for (const QString &text : texts)
        made.append(text);
    return made;
}

// The texts that contain the needle, found one by one.
QList<bool> containing(const QStringList &texts, const QString &needle)
{
    // Each text is searched on its own here, so no expected match can span two texts.
    QList<bool> found;
    for (const QString &text : texts)
        found.append(text.contains(needle));
    return found;
}

} // namespace

class TestSearchTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real locations while the tests run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void marksTheTextsThatContainTheNeedle_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("needle");
        // For needle "1" the expected marks are {true, false, true, true, true}: only "ox-9" lacks
        // a 1.
        const QStringList cylinders{u"c-17"_s, u"ox-9"_s, u"c-18"_s, u"h-1"_s, u"x-71"_s};
        QTest::newRow("one character") << cylinders << u"1"_s;
        QTest::newRow("several characters") << cylinders << u"c-1"_s;
        QTest::newRow("a whole text") << cylinders << u"ox-9"_s;
        QTest::newRow("in no text") << cylinders << u"z"_s;
        // This needle is the first and third texts joined, so it is longer than any single text
        // and every mark stays false.
        QTest::newRow("longer than any text") << cylinders << u"c-17c-18"_s;
        // The texts lie side by side: "ab" + "cd" holds "bc", no text does.
        QTest::newRow("across a text's end") << QStringList{u"ab"_s, u"cd"_s, u"bcd"_s} << u"bc"_s;
        // "xa" followed by "ab" holds "ab" across their join, but only "ab" and "aab" hold it on
        // their own, so the expected marks are {false, true, false, true}.
        QTest::newRow("across and then inside") << QStringList{u"xa"_s, u"ab"_s, u"b"_s, u"aab"_s} << u"ab"_s;
        QTest::newRow("empty texts between")
            << QStringList{u""_s, u"a"_s, u""_s, u""_s, u"ba"_s, u""_s} << u"a"_s;
        QTest::newRow("at the very end") << QStringList{u"xy"_s, u"zq"_s} << u"q"_s;
        QTest::newRow("repeated in one text") << QStringList{u"1111"_s, u"212"_s, u"3"_s} << u"1"_s;
        // "aaa" and "aa" match; "a" does not, even though "aa" followed by "a" would.
        QTest::newRow("overlapping repeats") << QStringList{u"aaa"_s, u"aa"_s, u"a"_s} << u"aa"_s;
        // '/' and '-' share a bit in the texts' character sets; case counts.
        QTest::newRow("a character that shares its bit") << QStringList{u"a/b"_s, u"c-d"_s, u"e"_s} << u"-"_s;
        QTest::newRow("letters differ in case") << QStringList{u"ABC"_s, u"abc"_s, u"aBc"_s} << u"b"_s;
        // "1-2" has both characters apart, and "21" has them reversed, so only "x12" is marked.
        QTest::newRow("every character present, not in a row")
            << QStringList{u"1-2"_s, u"21"_s, u"x12"_s} << u"12"_s;
        // markContaining must agree with QString::contains here too, whatever that reports for an
        // empty needle.
        QTest::newRow("empty needle") << cylinders << QString();
        // With no texts the table is empty, so markContaining has no slot to write.
        QTest::newRow("no texts") << QStringList{} << u"a"_s;
    }
    void marksTheTextsThatContainTheNeedle()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, needle);
        const SearchTexts search = searchTextsOf(texts);
        // The column gives back each text unchanged, empty ones included.
        QCOMPARE(search.size(), texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(search.at(i), texts.at(i));

        QList<bool> found(texts.size(), false);
        search.markContaining(needle, found);
        QCOMPARE(found, containing(texts, needle));

        // Among some of the texts only, the others left as they were.
        QList<qsizetype> among;
        // The subset is the even indices only; with the five cylinders that is 0, 2 and 4.
        for (qsizetype i = 0; i < texts.size(); i += 2)
            among.append(i);
        QList<bool> some(texts.size(), false);
        search.markContaining(needle, among, some);
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(some.at(i), i % 2 == 0 && texts.at(i).contains(needle));
    }

    // A second column marks into the same table without clearing the first's marks.
    void columnsMarkOneTable()
    {
        const SearchTexts names = searchTextsOf({u"argon"_s, u"oxygen"_s, u"helium"_s});
        const SearchTexts numbers = searchTextsOf({u"101"_s, u"202"_s, u"303"_s});
        QList<bool> found(3, false);
        // "ox" marks "oxygen" at index 1 and "03" marks "303" at index 2, giving {false, true,
        // true}.
        names.markContaining(u"ox", found);
        numbers.markContaining(u"03", found);
        QCOMPARE(found, (QList<bool>{false, true, true}));
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestSearchTexts)
#include "tst_search_texts.moc"
