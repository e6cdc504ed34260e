#include "support/program_theme.h"
#include "support/registered_test.h"
#include "support/window_system_keys.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/application.h"
#include "widgets/foundation/dialog_host.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace kestrio;

namespace {

// A widget in a window, the keys on `focus`, and what the key has done to it.
struct Typed {
    QWidget *focus = nullptr;
    std::function<QString()> state;
};
using MakeTyped = std::function<Typed(QWidget *window)>;

// A line edit whose Return presses the dialog's button, as a dialog's field does.
Typed lineEditPressing(QWidget *window)
{
    auto *field = new QLineEdit(window);
    auto presses = std::make_shared<int>(0);
    auto *button =
        new DefaultButton({.onPressed = [presses] { ++*presses; }, .label = QStringLiteral("ADD")}, window);
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    window->layout()->addWidget(field);
    window->layout()->addWidget(button);
    return {field, [presses] { return QString::number(*presses); }};
}

// Counts the presses of a key that reach a widget.
class PressCounter : public QObject {
public:
    PressCounter(QWidget *watched, Qt::Key key)
        : QObject(watched)
        , m_key(key)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++count;
        return false;
    }

private:
    Qt::Key m_key;
};

// Shows the window with the keys on `focus`.
bool showWithKeysOn(QWidget *window, QWidget *focus)
{
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    focus->setFocus();
    return QTest::qWaitFor([focus] { return focus->hasFocus(); });
}

} // namespace

Q_DECLARE_METATYPE(MakeTyped)
Q_DECLARE_METATYPE(kestrio::test::RepeatMarks)

// What the program's application lets a key do, before any widget or filter sees it.
class TstKeyStrokeGate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(qobject_cast<Application *>(qApp));
        test::applyProgramTheme();
    }
    void pressOfTheReleaseTimeIsARepeat_data();
    void pressOfTheReleaseTimeIsARepeat();
    void repeatsActOnlyWhereTheyType_data();
    void repeatsActOnlyWhereTheyType();
    void keysToWhatADialogCoversActOnNothing_data();
    void keysToWhatADialogCoversActOnNothing();
};

void TstKeyStrokeGate::pressOfTheReleaseTimeIsARepeat_data()
{
    QTest::addColumn<quint64>("releasedAt");
    QTest::addColumn<quint64>("pressedAgainAt");
    QTest::addColumn<int>("presses");
    // Return held: the first press, then a repeat whose press Qt did not find queued.
    QTest::newRow("repeat, release and press of one time") << quint64(5000) << quint64(5000) << 1;
    QTest::newRow("released, then pressed anew") << quint64(5000) << quint64(5040) << 2;
    // Events without a time are taken as they come: nothing tells them apart.
    QTest::newRow("no time") << quint64(0) << quint64(0) << 2;
}

// A repeat Qt did not recognise reaches the button as one all the same: it presses it no
// more than the first press did.
void TstKeyStrokeGate::pressOfTheReleaseTimeIsARepeat()
{
    QFETCH(quint64, releasedAt);
    QFETCH(quint64, pressedAgainAt);
    QFETCH(int, presses);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    int pressed = 0;
    auto *button = new DefaultButton({.onPressed = [&pressed] { ++pressed; }, .label = QStringLiteral("OK")});
    layout->addWidget(button);
    QVERIFY(showWithKeysOn(&window, button));
    QWindow *handle = window.windowHandle();
    const quint64 first = releasedAt > 0 ? releasedAt - 500 : 0;

    test::queueKey(handle, QEvent::KeyPress, Qt::Key_Return, first);
    test::deliverQueuedKeys();
    QCOMPARE(pressed, 1);
    test::queueKey(handle, QEvent::KeyRelease, Qt::Key_Return, releasedAt);
    test::queueKey(handle, QEvent::KeyPress, Qt::Key_Return, pressedAgainAt);
    test::queueKey(handle, QEvent::KeyRelease, Qt::Key_Return, pressedAgainAt > 0 ? pressedAgainAt + 30 : 0);
    test::deliverQueuedKeys();
    QCOMPARE(pressed, presses);
    QVERIFY(!button->isDown());
}

void TstKeyStrokeGate::repeatsActOnlyWhereTheyType_data()
{
    QTest::addColumn<MakeTyped>("make");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<test::RepeatMarks>("marks");
    QTest::addColumn<QString>("expected");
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
        QObject::connect(choice, &QComboBox::activated, choice, [acts] { ++*acts; });
        window->layout()->addWidget(field);
        window->layout()->addWidget(choice);
        return Typed{field, [acts] { return QString::number(*acts); }};
    };
    // What the field of a spin box or an editable drop-down makes of a space is its own
    // affair; the spaces reach it.
    const MakeTyped spin = [](QWidget *window) {
        auto *box = new QSpinBox(window);
        window->layout()->addWidget(box);
        auto *spaces = new PressCounter(box, Qt::Key_Space);
        return Typed{box, [spaces] { return QString::number(spaces->count); }};
    };
    const MakeTyped editableChoice = [](QWidget *window) {
        auto *choice = new QComboBox(window);
        choice->setEditable(true);
        choice->addItems({QStringLiteral("ab"), QStringLiteral("cd")});
        window->layout()->addWidget(choice);
        auto *spaces = new PressCounter(choice, Qt::Key_Space);
        return Typed{choice, [spaces] { return QString::number(spaces->count); }};
    };
    for (const test::RepeatMarks marks : {test::RepeatMarks::marked, test::RepeatMarks::unmarked}) {
        const char *how = marks == test::RepeatMarks::unmarked ? ", repeats Qt did not mark" : "";
        // A press and three repeats.
        QTest::addRow("%s%s", "Return in a line edit presses the button once", how)
            << MakeTyped(lineEditPressing) << Qt::Key_Return << marks << QStringLiteral("1");
        QTest::addRow("%s%s", "Space in a line edit types", how)
            << text << Qt::Key_Space << marks << QStringLiteral("abcdef    |10");
        QTest::addRow("%s%s", "Left in a line edit moves", how)
            << text << Qt::Key_Left << marks << QStringLiteral("abcdef|2");
        QTest::addRow("%s%s", "Return in a text edit types", how)
            << lines << Qt::Key_Return << marks << QStringLiteral("5");
        QTest::addRow("%s%s", "Space in a spin box types", how)
            << spin << Qt::Key_Space << marks << QStringLiteral("4");
        QTest::addRow("%s%s", "Space in an editable drop-down types", how)
            << editableChoice << Qt::Key_Space << marks << QStringLiteral("4");
        QTest::addRow("%s%s", "Return opens a list and chooses nothing in it", how)
            << opensList << Qt::Key_Return << marks << QStringLiteral("1");
        QTest::addRow("%s%s", "Return on a list activates once", how)
            << list << Qt::Key_Return << marks << QStringLiteral("1");
    }
}

// A held Return, Enter or Space acts once on what does not type it; where it types, and
// for every other key, the repeats go on as before.
void TstKeyStrokeGate::repeatsActOnlyWhereTheyType()
{
    QFETCH(MakeTyped, make);
    QFETCH(Qt::Key, key);
    QFETCH(test::RepeatMarks, marks);
    QFETCH(QString, expected);
    QWidget window;
    new QVBoxLayout(&window);
    const Typed typed = make(&window);
    QVERIFY(showWithKeysOn(&window, typed.focus));
    if (auto *field = qobject_cast<QLineEdit *>(typed.focus); field && key == Qt::Key_Space)
        field->end(false);
    const quint64 released = test::queueHeldKey(window.windowHandle(), key, 20000, 3, marks);
    QVERIFY(test::waitForKeysDelivered(window.windowHandle(), released + 100));
    QCOMPARE(typed.state(), expected);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TstKeyStrokeGate::keysToWhatADialogCoversActOnNothing_data()
{
    QTest::addColumn<bool>("spontaneous"); // as the window system hands it on, else a copy
    QTest::newRow("from the window") << true;
    // A screen reader's bridge posts the key to where it was first seen.
    QTest::newRow("a copy posted to the control") << false;
}

// A key addressed to a control an open in-window dialog covers presses nothing; the
// dialog's own controls still answer.
void TstKeyStrokeGate::keysToWhatADialogCoversActOnNothing()
{
    QFETCH(bool, spontaneous);
    DialogHost host;
    auto *page = new QWidget;
    new QVBoxLayout(page);
    int pressedBelow = 0;
    auto *below = new DefaultButton(
        {.onPressed = [&pressedBelow] { ++pressedBelow; }, .label = QStringLiteral("BELOW")});
    page->layout()->addWidget(below);
    host.setContent(page);
    host.resize(500, 400);
    QVERIFY(showWithKeysOn(&host, below));
    int pressedInside = 0;
    auto *inside = new DefaultButton(
        {.onPressed = [&pressedInside] { ++pressedInside; }, .label = QStringLiteral("OK")});
    host.openDialog(inside);
    QTRY_VERIFY(inside->hasFocus());

    if (spontaneous) {
        // The keys held on the control below while the dialog opened.
        below->setFocus();
        test::queueKey(host.windowHandle(), QEvent::KeyPress, Qt::Key_Return, 7000);
        test::queueKey(host.windowHandle(), QEvent::KeyRelease, Qt::Key_Return, 7040);
        test::deliverQueuedKeys();
    } else {
        QCoreApplication::postEvent(
            below, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
        QCoreApplication::postEvent(
            below, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
        QCoreApplication::postEvent(
            inside, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
        QTRY_COMPARE(pressedInside, 1);
    }
    QCoreApplication::processEvents();
    QCOMPARE(pressedBelow, 0);
}

KESTRIO_TEST_MAIN(TstKeyStrokeGate)
#include "tst_key_stroke_gate.moc"
