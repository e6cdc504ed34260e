#include "app/screen_reader_rows.h"

#include "support/launch_task.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A listener on a busy machine hears of an event seconds late.
constexpr int kPatienceMs = 20000;

QWidget *buttonRow(const QStringList &names)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    for (const QString &name : names) {
        auto *button = new QPushButton(name);
        button->setObjectName(name);
        layout->addWidget(button);
    }
    return row;
}

QPushButton *button(const QWidget *scope, const QString &name)
{
    return scope->findChild<QPushButton *>(name);
}

// A window of the program: a dialog host around what the row shows.
struct HandOverWindow {
    QWidget window;
    DialogHost *dialogs = new DialogHost;
    QVBoxLayout *column = nullptr;

    HandOverWindow()
    {
        window.setAccessibleName(u"Handover window"_s);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(dialogs);
        auto *content = new QWidget;
        column = new QVBoxLayout(content);
        dialogs->setContent(content);
    }

    bool show()
    {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// The names of the objects that report the keys, as a screen reader finds them.
QStringList reportingTheKeys(const QJsonArray &objects)
{
    QStringList names;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        if (object.value("states"_L1).toArray().contains("focused"_L1))
            names.append(object.value("name"_L1).toString());
    }
    return names;
}

} // namespace

// A control that goes while it has the keys (its dialog closed, its page popped, its part
// built anew or deleted) hands them on before it goes, and a screen reader is told of where
// they went: the object it is told of last is the one that reports the keys, and no object
// the reader asks about is gone (a question to a dead object prints a warning, which fails).
class TestKeysHandedOn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void readerIsToldWhereTheKeysWent_data();
    void readerIsToldWhereTheKeysWent();

private:
    test::ScreenReader m_reader;
};

void TestKeysHandedOn::readerIsToldWhereTheKeysWent_data()
{
    QTest::addColumn<QString>("going");
    QTest::addColumn<QString>("expected"); // the name of what has the keys after
    // Nothing had the keys before the dialog: nothing chosen has them after, the window does.
    QTest::newRow("dialog opened from nowhere closes") << u"dialog"_s << u"Handover window"_s;
    // The page below has no control to take them.
    QTest::newRow("page popped over a page of no control") << u"page"_s << u"Handover window"_s;
    QTest::newRow("control deleted with the keys") << u"deleted"_s << u"after"_s;
    QTest::newRow("part built anew") << u"rebuilt"_s << u"second"_s;
}

void TestKeysHandedOn::readerIsToldWhereTheKeysWent()
{
    QFETCH(QString, going);
    QFETCH(QString, expected);
    HandOverWindow f;
    QPointer<QPushButton> leaving;
    std::function<void()> makeItGo;

    if (going == u"dialog"_s) {
        f.column->addWidget(buttonRow({u"below"_s}));
        QVERIFY(f.show());
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        ModalOverlay *overlay = f.dialogs->openDialog(buttonRow({u"in dialog"_s}));
        leaving = button(overlay, u"in dialog"_s);
        makeItGo = [overlay] { overlay->backRequest(); };
    } else if (going == u"page"_s) {
        auto *navigator = new Navigator(new QWidget);
        f.column->addWidget(navigator);
        QVERIFY(f.show());
        QWidget *page = buttonRow({u"on top"_s});
        test::launch(navigator->push(page));
        leaving = button(page, u"on top"_s);
        makeItGo = [navigator] { QVERIFY(navigator->pop()); };
    } else if (going == u"deleted"_s) {
        QWidget *row = buttonRow({u"going"_s, u"after"_s});
        f.column->addWidget(row);
        QVERIFY(f.show());
        leaving = button(row, u"going"_s);
        makeItGo = [&leaving] { leaving->deleteLater(); };
    } else {
        QWidget *old = buttonRow({u"first"_s, u"second"_s});
        f.column->addWidget(old);
        QVERIFY(f.show());
        leaving = button(old, u"second"_s);
        makeItGo = [&f, old] {
            // As a page builds a bar anew: the new one in the old one's place, then the old goes.
            QWidget *arriving = buttonRow({u"first"_s, u"second"_s});
            delete f.column->replaceWidget(old, arriving);
            KeysHandover::handTo(old, arriving);
            old->hide();
            old->deleteLater();
        };
    }
    QVERIFY(leaving);
    leaving->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(leaving->hasFocus());
    qsizetype from = m_reader.events().size();
    const QString leavingName = leaving->text();
    QVERIFY(m_reader.waitForEvent(
        from,
        [&](const QJsonObject &event) {
            return event.value("event"_L1).toString() == "focus"_L1
                   && event.value("name"_L1).toString() == leavingName;
        },
        kPatienceMs));

    from = m_reader.events().size();
    makeItGo();
    QTRY_VERIFY(leaving.isNull());
    QVERIFY2(m_reader.waitForEvent(
                 from,
                 [&](const QJsonObject &event) {
                     return event.value("event"_L1).toString() == "focus"_L1
                            && event.value("name"_L1).toString() == expected;
                 },
                 kPatienceMs),
             qPrintable(u"the reader was not told of \""_s + expected + u"\""_s));
    // What it was told of last reports the keys, and only that.
    QCOMPARE(reportingTheKeys(m_reader.objectsOnScreen()), QStringList{expected});
    const QList<QJsonObject> told = m_reader.focusEvents();
    QCOMPARE(told.constLast().value("name"_L1).toString(), expected);
}

KESTRIO_TEST_MAIN(TestKeysHandedOn)
#include "tst_keys_handed_on.moc"
