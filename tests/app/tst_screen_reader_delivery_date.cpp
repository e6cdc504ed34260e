#include "app/app_window_fixture.h"
#include "app/screen_reader_rows.h"

#include "cart/widgets/cart_date_picker.h"
#include "l10n/s.h"
#include "support/registered_test.h"
#include "support/screen_reader.h"
#include "support/window_system_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QPointer>
#include <QtTest>

#include <algorithm>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// The name of what the next key acts on: the deepest child that has the keys, from the
// widget that has them.
QString nameOfWhatHasTheKeys()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    while (iface && iface->focusChild() && iface->focusChild() != iface)
        iface = iface->focusChild();
    return iface ? iface->text(QAccessible::Name) : QString();
}

QWidget *shownDeliveryDateButton(QWidget *window)
{
    for (QWidget *button : window->findChildren<QWidget *>(u"cartDeliveryDateButton"_s)) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

// The delivery date picked with the keys, as a screen reader's user does it: after each key
// the reader was told last of the day the keys are on, by its date in the user's language,
// and once a day is picked, the button the keys come back to tells the date it shows.
class TestScreenReaderDeliveryDate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { test::startWithScreenReader(m_reader); }

    void toldTheDayTheKeysAreOn_data() { test::addLanguageAndWidthRows(); }
    void toldTheDayTheKeysAreOn();

private:
    void press(QWindow *window, Qt::Key key);
    // Waits until the reader's last focus event is of an object so named (and described,
    // unless `description` is null); fails with what it was told instead.
    void verifyToldLast(const QString &name, const QString &description = {});

    test::ScreenReader m_reader;
    quint64 m_time = 1000;
};

void TestScreenReaderDeliveryDate::press(QWindow *window, Qt::Key key)
{
    test::queueKey(window, QEvent::KeyPress, key, m_time += 100);
    test::queueKey(window, QEvent::KeyRelease, key, m_time += 50);
    QVERIFY(test::waitForKeysDelivered(window, m_time += 100));
}

void TestScreenReaderDeliveryDate::verifyToldLast(const QString &name, const QString &description)
{
    const auto toldLast = [this, &name, &description] {
        const QList<QJsonObject> events = m_reader.focusEvents();
        return !events.isEmpty() && events.last().value(u"name"_s).toString() == name
               && (description.isNull() || events.last().value(u"description"_s).toString() == description);
    };
    // The reader may lag far behind the keys with the program sanitized beside other work.
    const QDeadlineTimer patience(30000);
    for (qsizetype count = m_reader.focusEvents().size() + 1;
         !toldLast()
         && m_reader.waitForFocusEvents(count, int(std::max<qint64>(patience.remainingTime(), 1)));
         ++count) {
    }
    const QList<QJsonObject> events = m_reader.focusEvents();
    QVERIFY2(toldLast(),
             qPrintable(u"told last of "_s
                        + (events.isEmpty() ? u"nothing"_s
                                            : test::ScreenReader::describe(events.last()) + u" \""_s
                                                  + events.last().value(u"description"_s).toString() + u'"')
                        + u", not of "_s + name + u" \""_s + description + u'"'));
}

void TestScreenReaderDeliveryDate::toldTheDayTheKeysAreOn()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    test::AppWindowFixture app(locale);
    QVERIFY(app.show({width, 800}));
    app.tabs->tapTab(3);
    QTRY_VERIFY(shownDeliveryDateButton(&app.window));
    shownDeliveryDateButton(&app.window)->setFocus(Qt::TabFocusReason);
    QWindow *window = app.window.windowHandle();
    QVERIFY(test::ScreenReader::waitUntilItTakesTheKeys(window));
    press(window, Qt::Key_Return);
    if (QTest::currentTestFailed())
        return;
    QPointer<CartDatePicker> picker;
    QTRY_VERIFY((picker = app.window.findChild<CartDatePicker *>()));
    QCalendarWidget *calendar = picker->calendar();
    const auto dayWithTheKeys = [calendar] {
        return calendar->locale().toString(calendar->selectedDate(), QLocale::LongFormat);
    };
    verifyToldLast(dayWithTheKeys());
    if (QTest::currentTestFailed())
        return;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home,
                              Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left, Qt::Key_PageUp}) {
        press(window, key);
        verifyToldLast(dayWithTheKeys());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(nameOfWhatHasTheKeys(), dayWithTheKeys());
    }

    const QDate picked = calendar->selectedDate();
    press(window, Qt::Key_Return);
    QTRY_VERIFY(!picker);
    verifyToldLast(S::cart_deliveryDate_button(), picked.toString(u"dd.MM.yyyy"_s));
}

KESTRIO_TEST_MAIN(TestScreenReaderDeliveryDate)
#include "tst_screen_reader_delivery_date.moc"
