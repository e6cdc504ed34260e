#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/timed_key.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/key_repeat_filter.h"

#include <QApplication>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestrio;

class TstKeyRepeatFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
        KeyRepeatFilter::install(*qApp);
    }
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void installsOnce();
};

void TstKeyRepeatFilter::heldKeyActsOnce_data()
{
    QTest::addColumn<quint64>("releasedAt");
    QTest::addColumn<quint64>("pressedAgainAt");
    QTest::addColumn<int>("presses");
    // Return held: the first press, then a repeat whose press Qt did not find queued.
    QTest::newRow("repeat, release and press of one time") << quint64(5000) << quint64(5000) << 1;
    QTest::newRow("released, then pressed anew") << quint64(5000) << quint64(5040) << 2;
    // Events without a time (made by a program) are taken as they come.
    QTest::newRow("no time") << quint64(0) << quint64(0) << 2;
}

// A repeat Qt did not recognise reaches the button as one all the same: it presses it no
// more than the first press did.
void TstKeyRepeatFilter::heldKeyActsOnce()
{
    QFETCH(quint64, releasedAt);
    QFETCH(quint64, pressedAgainAt);
    QFETCH(int, presses);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    int pressed = 0;
    auto *button = new DefaultButton({.onPressed = [&pressed] { ++pressed; }, .label = QStringLiteral("OK")});
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QWindow *handle = window.windowHandle();
    const quint64 first = releasedAt > 0 ? releasedAt - 500 : 0;

    test::sendTimedKey(handle, QEvent::KeyPress, Qt::Key_Return, first);
    QCOMPARE(pressed, 1);
    test::sendTimedKey(handle, QEvent::KeyRelease, Qt::Key_Return, releasedAt);
    test::sendTimedKey(handle, QEvent::KeyPress, Qt::Key_Return, pressedAgainAt);
    test::sendTimedKey(handle, QEvent::KeyRelease, Qt::Key_Return,
                       pressedAgainAt > 0 ? pressedAgainAt + 30 : 0);
    QCoreApplication::processEvents();
    QCOMPARE(pressed, presses);
    QVERIFY(!button->isDown());
}

void TstKeyRepeatFilter::installsOnce()
{
    KeyRepeatFilter::install(*qApp);
    QCOMPARE(qApp->findChildren<KeyRepeatFilter *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

KESTRIO_TEST_MAIN(TstKeyRepeatFilter)
#include "tst_key_repeat_filter.moc"
