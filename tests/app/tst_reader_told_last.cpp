/*
 * Checks, row by row, what kestrio::test::ScreenReader::toldLast keeps of the object a screen
 * reader is on after a stream of listener events. Each data row writes the events as JSON lines.
 * heardEvents turns them into objects in the order they were heard. The test then compares the
 * name, description and states that toldLast returns with the ones the row expects.
 */
#include "support/registered_test.h"
#include "support/screen_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The events a listener reports, written as it prints them, one a line.
QList<QJsonObject> heardEvents(const QString &lines)
{
    QList<QJsonObject> events;
    // Empty lines are skipped. A line that is not valid JSON gives a null document, whose object()
    // is empty, so it still takes a place in the list.
    for (const QString &line : lines.split(u'\n', Qt::SkipEmptyParts))
        events.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return events;
}

} // namespace

// What a screen reader holds of the object it is on after the events it heard: only what it
// speaks of that object, as orca does.
class TestReaderToldLast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holdsWhatItSpeaks_data();
    void holdsWhatItSpeaks();
};

void TestReaderToldLast::holdsWhatItSpeaks_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("states");

    // Each row starts from one of these two focus events. The button carries three states and the
    // amount only one, so a row can show which states outlive the events added after it.
    const QString button =
        uR"({"event":"focus","id":"/a/1","role":"push button","name":"DETAILS","description":"Helium","states":["focused","expandable","collapsed"],"extents":[10,10,80,20]})"_s;
    const QString amount =
        uR"({"event":"focus","id":"/a/2","role":"combo box","name":"Amount","description":"2","states":["focused"],"extents":[10,40,80,20]})"_s;
    QTest::newRow("a new name of the object it is on")
        << button + u'\n'
               + uR"({"event":"object:property-change:accessible-name","id":"/a/1","data":"CLOSE","name":"CLOSE","description":"Helium"})"_s
        << u"CLOSE"_s << u"Helium"_s << QStringList{u"focused"_s, u"expandable"_s, u"collapsed"_s};
    // The description change here has no data field, so the row expects the description to stay 2,
    // even though the event's own description field says 3.
    QTest::newRow("a drop-down's new name and a description the event does not carry")
        << amount + u'\n'
               + uR"({"event":"object:property-change:accessible-description","id":"/a/2","name":"Amount","description":"3"})"_s
               + u'\n'
               + uR"({"event":"object:property-change:accessible-name","id":"/a/2","data":"Amount","name":"Amount","description":"3"})"_s
        << u"Amount"_s << u"2"_s << QStringList{u"focused"_s};
    // With data 3 carried in the change, the description the reader holds becomes 3.
    QTest::newRow("a description the event carries")
        << amount + u'\n'
               + uR"({"event":"object:property-change:accessible-description","id":"/a/2","data":"3","name":"Amount","description":"3"})"_s
        << u"Amount"_s << u"3"_s << QStringList{u"focused"_s};
    // A second focus on the same id keeps what was first told: Helium and all three states, not
    // Argon and focused alone.
    QTest::newRow("the object it is on, told of again")
        << button + u'\n'
               + uR"({"event":"focus","id":"/a/1","role":"push button","name":"DETAILS","description":"Argon","states":["focused"],"extents":[10,10,80,20]})"_s
        << u"DETAILS"_s << u"Helium"_s << QStringList{u"focused"_s, u"expandable"_s, u"collapsed"_s};
    // A new id with the same name and the same extents [10,10,80,20] counts as the same object.
    // Helium stays, and the expanded change replaces collapsed.
    QTest::newRow("the object it is on, made anew in its place, then opened")
        << button + u'\n'
               + uR"({"event":"focus","id":"/a/3","role":"push button","name":"DETAILS","description":"Argon","states":["focused"],"extents":[10,10,80,20]})"_s
               + u'\n' + uR"({"event":"object:state-changed:expanded","id":"/a/3","detail1":1})"_s
        << u"DETAILS"_s << u"Helium"_s << QStringList{u"focused"_s, u"expandable"_s, u"expanded"_s};
    // Same name, but the extents move from y 10 to y 60, so this is another object and its own
    // description and single state hold.
    QTest::newRow("an object of the same name in another place")
        << button + u'\n'
               + uR"({"event":"focus","id":"/a/3","role":"push button","name":"DETAILS","description":"Argon","states":["focused"],"extents":[10,60,80,20]})"_s
        << u"DETAILS"_s << u"Argon"_s << QStringList{u"focused"_s};
    // A change to an unrelated id, and an event marked gone, both leave the button as it was first
    // told.
    QTest::newRow("another object's change, and one gone")
        << button + u'\n'
               + uR"({"event":"object:property-change:accessible-name","id":"/a/9","data":"OTHER","name":"OTHER"})"_s
               + u'\n' + uR"({"event":"object:state-changed:expanded","id":"/a/1","detail1":1,"gone":true})"_s
        << u"DETAILS"_s << u"Helium"_s << QStringList{u"focused"_s, u"expandable"_s, u"collapsed"_s};
}

void TestReaderToldLast::holdsWhatItSpeaks()
{
    QFETCH(QString, events);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, states);
    const QJsonObject told = kestrio::test::ScreenReader::toldLast(heardEvents(events));
    QCOMPARE(told.value("name"_L1).toString(), name);
    QCOMPARE(told.value("description"_L1).toString(), description);
    QStringList toldStates = told.value("states"_L1).toVariant().toStringList();
    // Sorting both lists makes the comparison ignore the order in which the states were reported.
    toldStates.sort();
    states.sort();
    QCOMPARE(toldStates, states);
}

KESTRIO_TEST_MAIN(TestReaderToldLast)
#include "tst_reader_told_last.moc"
