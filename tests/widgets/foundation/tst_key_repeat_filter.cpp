/*
 * Checks KeyRepeatFilter once it is installed on the application. A held Return on a default
 * button must press it once, even when its repeats come as a release and a press with the same
 * timestamp rather than as events Qt marks as repeats. In widgets that type the key, and for Left,
 * the repeats still act. Keys go in through test::sendTimedKey with explicit timestamps, or
 * through QTest::simulateEvent with the repeat flag set. A second install must leave one filter on
 * the application.
 */
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/timed_key.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/key_repeat_filter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace kestrio;

namespace {

// A widget of Qt's own in a window, the keys on `focus`, and what the key has done to it.
struct Typed {
    QWidget *focus = nullptr;
    // Read after the keys are sent, it gives the count or text that the row's expected string is
    // compared to.
    std::function<QString()> state;
};
using MakeTyped = std::function<Typed(QWidget *window)>;

// A line edit whose Return presses the dialog's button, as a dialog's field does.
Typed lineEditPressing(QWidget *window)
{
    auto *field = new QLineEdit(window);
    // Shared so that the button's handler and the state function count the same presses after this
    // function has returned.
    auto presses = std::make_shared<int>(0);
    auto *button =
        new DefaultButton({.onPressed = [presses] { ++*presses; }, .label = QStringLiteral("ADD")}, window);
    // Return in the field clicks the button, so the count shows how many Returns got through.
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    window->layout()->addWidget(field);
    window->layout()->addWidget(button);
    return {field, [presses] { return QString::number(*presses); }};
}

} // namespace

// Lets MakeTyped serve as a QTest data column.
Q_DECLARE_METATYPE(MakeTyped)

class TstKeyRepeatFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
        // Installed once for the whole run; installsOnce installs again to check that nothing
        // doubles.
        KeyRepeatFilter::install(*qApp);
    }
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void repeatsActOnlyWhereTheyType_data();
    void repeatsActOnlyWhereTheyType();
    void installsOnce();
};

void TstKeyRepeatFilter::heldKeyActsOnce_data()
{
    QTest::addColumn<quint64>("releasedAt");
    QTest::addColumn<quint64>("pressedAgainAt");
    QTest::addColumn<int>("presses");
    // Return held: the first press, then a repeat whose press Qt did not find queued.
    QTest::newRow("repeat, release and press of one time") << quint64(5000) << quint64(5000) << 1;
    // The second press comes 40 after the release, so it counts as a new press.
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
    // 4500 for a timed release; with no time, 0 stays 0, where 0 − 500 would wrap around as an
    // unsigned value.
    const quint64 first = releasedAt > 0 ? releasedAt - 500 : 0;

    test::sendTimedKey(handle, QEvent::KeyPress, Qt::Key_Return, first);
    // The button acts on the press itself, before any release.
    QCOMPARE(pressed, 1);
    test::sendTimedKey(handle, QEvent::KeyRelease, Qt::Key_Return, releasedAt);
    test::sendTimedKey(handle, QEvent::KeyPress, Qt::Key_Return, pressedAgainAt);
    test::sendTimedKey(handle, QEvent::KeyRelease, Qt::Key_Return,
                       pressedAgainAt > 0 ? pressedAgainAt + 30 : 0);
    QCoreApplication::processEvents();
    QCOMPARE(pressed, presses);
    // The swallowed press must not leave the button held down.
    QVERIFY(!button->isDown());
}

void TstKeyRepeatFilter::repeatsActOnlyWhereTheyType_data()
{
    QTest::addColumn<MakeTyped>("make");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("missed"); // else Qt marks the repeats
    QTest::addColumn<QString>("expected");
    // The state is the text, a bar and the cursor position; a line edit built with text holds its
    // cursor at the end, at 6.
    const MakeTyped text = [](QWidget *window) {
        auto *field = new QLineEdit(QStringLiteral("abcdef"), window);
        window->layout()->addWidget(field);
        return Typed{field, [field]() -> QString {
                         return field->text() + u'|' + QString::number(field->cursorPosition());
                     }};
    };
    const MakeTyped lines = [](QWidget *window) {
        auto *edit = new QPlainTextEdit(window);
        window->layout()->addWidget(edit);
        return Typed{edit, [edit] { return QString::number(edit->blockCount()); }};
    };
    const MakeTyped list = [](QWidget *window) {
        auto *view = new QListView(window);
        view->setModel(new QStringListModel({QStringLiteral("a"), QStringLiteral("b")}, view));
        // A current item gives Return something to activate.
        view->setCurrentIndex(view->model()->index(0, 0));
        auto activations = std::make_shared<int>(0);
        QObject::connect(view, &QAbstractItemView::activated, view, [activations] { ++*activations; });
        window->layout()->addWidget(view);
        return Typed{view, [activations] { return QString::number(*activations); }};
    };
    // Return in a field opens a drop-down's list, as the kit's drop-downs open theirs.
    const MakeTyped opensList = [](QWidget *window) {
        auto *field = new QLineEdit(window);
        auto *choice = new QComboBox(window);
        choice->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto acts = std::make_shared<int>(0);
        QObject::connect(field, &QLineEdit::returnPressed, choice, [choice, acts] {
            ++*acts;
            choice->showPopup();
        });
        // acts counts both the Return and any choice made in the list, so 1 means the list opened
        // and no repeat chose an item.
        QObject::connect(choice, &QComboBox::activated, choice, [acts] { ++*acts; });
        window->layout()->addWidget(field);
        window->layout()->addWidget(choice);
        return Typed{field, [acts] { return QString::number(*acts); }};
    };
    // Every row is added twice: once with repeats marked by Qt, and once with repeats sent as
    // release and press pairs.
    for (const bool missed : {false, true}) {
        const char *how = missed ? ", missed repeats" : "";
        // A press and three repeats.
        QTest::addRow("%s%s", "Return in a line edit presses the button once", how)
            << MakeTyped(lineEditPressing) << Qt::Key_Return << missed << QStringLiteral("1");
        // A press and three repeats type four spaces after the six letters, leaving the cursor at
        // 10.
        QTest::addRow("%s%s", "Space in a line edit types", how)
            << text << Qt::Key_Space << missed << QStringLiteral("abcdef    |10");
        // Four Lefts from 6 leave the cursor at 2.
        QTest::addRow("%s%s", "Left in a line edit moves", how)
            << text << Qt::Key_Left << missed << QStringLiteral("abcdef|2");
        // One empty block plus four new lines gives 5.
        QTest::addRow("%s%s", "Return in a text edit types", how)
            << lines << Qt::Key_Return << missed << QStringLiteral("5");
        QTest::addRow("%s%s", "Return opens a list and chooses nothing in it", how)
            << opensList << Qt::Key_Return << missed << QStringLiteral("1");
        QTest::addRow("%s%s", "Return on a list activates once", how)
            << list << Qt::Key_Return << missed << QStringLiteral("1");
    }
}

// A held Return, Enter or Space acts once on what does not type it; where it types, and
// for every other key, the repeats go on as before.
void TstKeyRepeatFilter::repeatsActOnlyWhereTheyType()
{
    QFETCH(MakeTyped, make);
    QFETCH(Qt::Key, key);
    QFETCH(bool, missed);
    QFETCH(QString, expected);
    QWidget window;
    new QVBoxLayout(&window);
    const Typed typed = make(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typed.focus->setFocus();
    QTRY_VERIFY(typed.focus->hasFocus());
    QWindow *handle = window.windowHandle();
    // Repeats follow 33 apart after a press at 20000.
    quint64 time = 20000;
    test::sendTimedKey(handle, QEvent::KeyPress, key, time);
    for (int repeat = 0; repeat < 3; ++repeat) {
        time += 33;
        // Unmarked repeats are a release and a press of the same time, as in the first row of
        // heldKeyActsOnce.
        if (missed) {
            test::sendTimedKey(handle, QEvent::KeyRelease, key, time);
            test::sendTimedKey(handle, QEvent::KeyPress, key, time);
        } else {
            // A release and then a press, both flagged as repeats, the way Qt marks a held key.
            QTest::simulateEvent(test::keyReceiver(), false, key, Qt::NoModifier, test::keyText(key), true);
            QTest::simulateEvent(test::keyReceiver(), true, key, Qt::NoModifier, test::keyText(key), true);
        }
    }
    test::sendTimedKey(handle, QEvent::KeyRelease, key, time + 30);
    QCoreApplication::processEvents();
    QCOMPARE(typed.state(), expected);
    // A list left open would still be the active popup when the next row runs.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TstKeyRepeatFilter::installsOnce()
{
    KeyRepeatFilter::install(*qApp);
    // Only direct children of the application are counted, so a count of one means the second
    // install added no filter.
    QCOMPARE(qApp->findChildren<KeyRepeatFilter *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

KESTRIO_TEST_MAIN(TstKeyRepeatFilter)
#include "tst_key_repeat_filter.moc"
