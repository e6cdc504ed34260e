#include "result_probe.h"
#include "support/in_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/navigator.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

class TstNavigator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
    }
    void init() { AnimationSettings::setEnabled(false); }
    void pushShowsTopAndHidesBelow();
    void popReturnsResult_data();
    void popReturnsResult();
    void firstPageCannotBePopped();
    void popUntilFirst();
    void destroyedNavigatorCompletesWaiters_data();
    void destroyedNavigatorCompletesWaiters();
    void pageDeletedFromOutside();
    void findsNavigatorThroughParents();
    void transitionSlidesAndFades();
    void pushDuringTransitionFinishesIt();
    void pageOnItsWayOutTakesNoInput();
    void coveredPageTakesNoClicksDuringThePush();
    void shadowedCardsFadeWithoutPainterClash();
    void pushFocusesTheFirstControl_data();
    void pushFocusesTheFirstControl();
    void popGivesFocusBack_data();
    void popGivesFocusBack();
    void eachUncoveredPageGetsItsOwnFocus();
    void focusGivenBackShows_data();
    void focusGivenBackShows();

private:
    static QPointer<QLabel> page(const QString &text) { return new QLabel(text); }
};

void TstNavigator::pushShowsTopAndHidesBelow()
{
    QLabel *first = page(u"first"_s);
    Navigator nav(first);
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    QCOMPARE(nav.depth(), 1);
    QVERIFY(!nav.canPop());

    QSignalSpy pushed(&nav, &Navigator::pushed);
    QLabel *second = page(u"second"_s);
    ResultProbe probe;
    watch(nav.push(second), &probe);
    QCOMPARE(nav.depth(), 2);
    QVERIFY(nav.canPop());
    QCOMPARE(nav.currentPage(), second);
    QCOMPARE(pushed.count(), 1);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    QCOMPARE(second->geometry(), QRect(0, 0, 400, 300));

    nav.resize(500, 200);
    QCOMPARE(second->geometry(), QRect(0, 0, 500, 200));
}

void TstNavigator::popReturnsResult_data()
{
    QTest::addColumn<QVariant>("result");
    QTest::newRow("a value") << QVariant(QStringLiteral("12345"));
    QTest::newRow("no value") << QVariant();
}

void TstNavigator::popReturnsResult()
{
    QFETCH(QVariant, result);
    Navigator nav(page(u"first"_s));
    ResultProbe probe;
    QPointer<QLabel> second = page(u"second"_s);
    watch(nav.push(second), &probe);
    QVERIFY(!probe.done);

    QSignalSpy popped(&nav, &Navigator::popped);
    QVERIFY(nav.pop(result));
    QCOMPARE(popped.count(), 1);
    QCOMPARE(nav.depth(), 1);
    // The waiter resumes in a later step, not inside pop().
    QVERIFY(!probe.done);
    QTRY_VERIFY(probe.done);
    QCOMPARE(probe.value, result);
    QTRY_VERIFY(second.isNull()); // the popped page is deleted
    QVERIFY(nav.currentPage()->isVisibleTo(&nav));
}

void TstNavigator::firstPageCannotBePopped()
{
    Navigator nav(page(u"first"_s));
    QSignalSpy popped(&nav, &Navigator::popped);
    QVERIFY(!nav.pop(1));
    QCOMPARE(nav.depth(), 1);
    QCOMPARE(popped.count(), 0);

    Navigator empty;
    QVERIFY(!empty.canPop());
    QVERIFY(!empty.pop());
    QVERIFY(empty.currentPage() == nullptr);
}

void TstNavigator::popUntilFirst()
{
    QLabel *first = page(u"first"_s);
    Navigator nav(first);
    nav.resize(300, 200);
    nav.show();
    ResultProbe a, b, c;
    watch(nav.push(page(u"a"_s)), &a);
    watch(nav.push(page(u"b"_s)), &b);
    watch(nav.push(page(u"c"_s)), &c);
    QCOMPARE(nav.depth(), 4);

    QSignalSpy popped(&nav, &Navigator::popped);
    nav.popUntilFirst();
    QCOMPARE(nav.depth(), 1);
    QCOMPARE(popped.count(), 3);
    QCOMPARE(nav.currentPage(), first);
    QVERIFY(first->isVisible());
    QTRY_VERIFY(a.done && b.done && c.done);
    QVERIFY(!a.value.isValid() && !c.value.isValid());

    // Nothing to do on the first page.
    nav.popUntilFirst();
    QCOMPARE(popped.count(), 3);
}

void TstNavigator::destroyedNavigatorCompletesWaiters_data()
{
    QTest::addColumn<bool>("eventLoopGone");
    QTest::newRow("event loop runs") << false;
    // As when the application quits: the queued resumption is dropped unrun, and the
    // waiter must still end rather than stay suspended for good.
    QTest::newRow("queued resumption dropped") << true;
}

void TstNavigator::destroyedNavigatorCompletesWaiters()
{
    QFETCH(bool, eventLoopGone);
    ResultProbe probe;
    {
        Navigator nav(page(u"first"_s));
        watch(nav.push(page(u"second"_s)), &probe);
    }
    if (eventLoopGone) {
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        QVERIFY(probe.done);
    }
    QTRY_VERIFY(probe.done);
    QVERIFY(!probe.value.isValid());
}

void TstNavigator::pageDeletedFromOutside()
{
    Navigator nav(page(u"first"_s));
    ResultProbe probe;
    QLabel *second = page(u"second"_s);
    watch(nav.push(second), &probe);
    delete second;
    QCOMPARE(nav.depth(), 1);
    QTRY_VERIFY(probe.done);
    QVERIFY(!nav.canPop());
}

void TstNavigator::findsNavigatorThroughParents()
{
    auto *inner = new QWidget;
    auto *leaf = new QLabel(QStringLiteral("leaf"), inner);
    Navigator nav(inner);
    QCOMPARE(Navigator::of(leaf), &nav);
    QLabel outside;
    QVERIFY(Navigator::of(&outside) == nullptr);
}

void TstNavigator::transitionSlidesAndFades()
{
    AnimationSettings::setEnabled(true);
    QLabel *first = page(u"first"_s);
    Navigator nav(first);
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));

    QLabel *second = page(u"second"_s);
    ResultProbe probe;
    watch(nav.push(second), &probe);
    // It starts off to the right, transparent, above the visible first page.
    QVERIFY(second->x() > 0);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(second->graphicsEffect()) != nullptr);
    QVERIFY(first->isVisible());
    // Linear over 200 ms: half-way the page is half across and half opaque.
    auto *animation = nav.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 200);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
    animation->setCurrentTime(100);
    QCOMPARE(second->x(), 200);
    QCOMPARE(qobject_cast<QGraphicsOpacityEffect *>(second->graphicsEffect())->opacity(), 0.5);
    QTRY_COMPARE(second->x(), 0);
    QTRY_VERIFY(!first->isVisible());
    QVERIFY(second->graphicsEffect() == nullptr);

    QPointer<QLabel> guard(second);
    QVERIFY(nav.pop(7));
    QVERIFY(first->isVisible());
    QVERIFY(second->isVisible()); // slides out over the first page
    QTRY_VERIFY(guard.isNull());
    QTRY_VERIFY(probe.done);
    QCOMPARE(probe.value, QVariant(7));
}

void TstNavigator::pushDuringTransitionFinishesIt()
{
    AnimationSettings::setEnabled(true);
    ResultProbe p2, p3;
    QLabel *first = page(u"first"_s);
    Navigator nav(first);
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    QLabel *second = page(u"second"_s);
    watch(nav.push(second), &p2);
    QLabel *third = page(u"third"_s);
    watch(nav.push(third), &p3);
    QCOMPARE(second->x(), 0);
    QVERIFY(second->graphicsEffect() == nullptr);
    QVERIFY(!first->isVisible());
    QTRY_COMPARE(third->x(), 0);
    QTRY_VERIFY(!second->isVisible());
    nav.popUntilFirst();
    QTRY_VERIFY(p2.done && p3.done);
}

void TstNavigator::pageOnItsWayOutTakesNoInput()
{
    AnimationSettings::setEnabled(true);
    Navigator nav(page(u"first"_s));
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    nav.activateWindow();

    auto *second = new QPushButton(QStringLiteral("back"));
    QSignalSpy clicked(second, &QPushButton::clicked);
    ResultProbe probe;
    watch(nav.push(second), &probe);
    QTRY_COMPARE(second->x(), 0);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());

    QVERIFY(nav.pop());
    QVERIFY(second->isVisible()); // still sliding out
    QVERIFY(!second->hasFocus());
    QTest::keyClick(nav.windowHandle(), Qt::Key_Space);
    QTest::mouseClick(nav.windowHandle(), Qt::LeftButton, {}, second->geometry().center());
    QCOMPARE(clicked.count(), 0);
}

void TstNavigator::coveredPageTakesNoClicksDuringThePush()
{
    AnimationSettings::setEnabled(true);
    auto *first = new QPushButton(QStringLiteral("open"));
    QSignalSpy clicked(first, &QPushButton::clicked);
    Navigator nav(first);
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));

    ResultProbe probe;
    watch(nav.push(page(u"second"_s)), &probe);
    // The second click of a double click lands while the new page slides in.
    QTest::mouseClick(nav.windowHandle(), Qt::LeftButton, {}, QPoint(10, 150));
    QCOMPARE(clicked.count(), 0);

    // Back on top, the first page takes clicks again.
    QTRY_VERIFY(!first->isVisible());
    AnimationSettings::setEnabled(false);
    QVERIFY(nav.pop());
    QTest::mouseClick(nav.windowHandle(), Qt::LeftButton, {}, QPoint(10, 150));
    QCOMPARE(clicked.count(), 1);
}

// A page of cards with shadows (effects of their own) fades in and out. Fully opaque at
// the ends of a transition, the page paints without an opacity effect: with one, the
// cards' shadows would fail to paint (and Qt warns, which fails the test).
void TstNavigator::shadowedCardsFadeWithoutPainterClash()
{
    AnimationSettings::setEnabled(true);
    const auto shadowedPage = [](const QString &text) {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        for (int i = 0; i < 2; ++i) {
            auto *card = new QLabel(text);
            card->setAutoFillBackground(true);
            auto *shadow = new QGraphicsDropShadowEffect(card);
            shadow->setBlurRadius(10);
            card->setGraphicsEffect(shadow);
            column->addWidget(card);
        }
        return page;
    };
    Navigator nav(shadowedPage(u"first"_s));
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    QWidget *second = shadowedPage(u"second"_s);
    ResultProbe probe;
    watch(nav.push(second), &probe);
    auto *animation = nav.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    animation->setCurrentTime(100);
    nav.repaint();
    QTRY_VERIFY(animation->state() != QAbstractAnimation::Running);
    nav.repaint();

    // The pop starts fully opaque.
    QPointer<QWidget> guard(second);
    QVERIFY(nav.pop());
    nav.repaint();
    QVERIFY(second->graphicsEffect() == nullptr);
    animation->setCurrentTime(100);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(second->graphicsEffect()) != nullptr);
    nav.repaint();
    QTRY_VERIFY(guard.isNull());
}

namespace {

// A window with a navigator and, beside it, a field that stands for what lies outside it
// (the app bar, a dialog, another tab). The first page has two buttons, "b" the focused one.
struct FocusFixture {
    QWidget window;
    QLineEdit *outside = new QLineEdit;
    QWidget *first = new QWidget;
    QPointer<QPushButton> a = new QPushButton(QStringLiteral("a"), first);
    QPointer<QPushButton> b = new QPushButton(QStringLiteral("b"), first);
    Navigator *nav = new Navigator(first);

    FocusFixture()
    {
        auto *buttons = new QVBoxLayout(first);
        buttons->addWidget(a);
        buttons->addWidget(b);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(outside);
        column->addWidget(nav, 1);
        window.resize(400, 300);
    }

    bool showAndFocusB()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        b->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([this] { return b->hasFocus(); });
    }

    // A page with a control of its own.
    static QWidget *pageWithButton(QPushButton **button)
    {
        auto *page = new QWidget;
        *button = new QPushButton(QStringLiteral("cancel"), page);
        (new QVBoxLayout(page))->addWidget(*button);
        return page;
    }
};

// A page whose first control comes after some that take no keys: a label, a disabled, a
// hidden and a click-only button. With `ownFocus`, the page gives its last field the focus as
// it shows; with `later`, its controls are made after the current event, as a page built
// from its data once shown.
class ControlsPage : public QWidget {
public:
    explicit ControlsPage(bool ownFocus = false, bool later = false)
        : m_ownFocus(ownFocus)
    {
        new QVBoxLayout(this);
        if (later) {
            QMetaObject::invokeMethod(
                this, [this] { build(); }, Qt::QueuedConnection);
        } else {
            build();
        }
    }

    QPointer<QPushButton> first;
    QPointer<QLineEdit> field;

protected:
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        if (m_ownFocus && field) {
            field->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    void build()
    {
        // Shown at once, as a page built while it shows does: the layout alone would show
        // them only after the current event.
        const auto add = [this](QWidget *w) {
            layout()->addWidget(w);
            w->show();
            return w;
        };
        add(new QLabel(u"title"_s));
        add(new QPushButton(u"off"_s))->setEnabled(false);
        add(new QPushButton(u"hidden"_s))->hide();
        add(new QPushButton(u"click only"_s))->setFocusPolicy(Qt::ClickFocus);
        first = new QPushButton(u"first"_s);
        add(first);
        field = new QLineEdit;
        add(field);
    }

    bool m_ownFocus;
};

} // namespace

void TstNavigator::pushFocusesTheFirstControl_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("focusAtPush"); // b, nowhere, outside
    QTest::addColumn<QString>("page");        // plain, own focus, built later
    QTest::addColumn<bool>("navigatorShown");
    QTest::addColumn<QString>("expected"); // first, field, outside, nothing

    for (const bool animated : {false, true}) {
        const char *how = animated ? "animated" : "not animated";
        const auto row = [how](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", how, what);
        };
        row("focus in the covered page") << animated << u"b"_s << u"plain"_s << true << u"first"_s;
        row("focus nowhere") << animated << u"nowhere"_s << u"plain"_s << true << u"first"_s;
        row("controls made after the push") << animated << u"b"_s << u"built later"_s << true << u"first"_s;
        row("page that takes the focus itself") << animated << u"b"_s << u"own focus"_s << true << u"field"_s;
        // A dialog or another tab keeps its focus.
        row("focus outside") << animated << u"outside"_s << u"plain"_s << true << u"outside"_s;
        row("focus outside, controls made after the push")
            << animated << u"outside"_s << u"built later"_s << true << u"outside"_s;
        // A page opened on a tab nobody sees takes nothing.
        row("navigator hidden") << animated << u"nowhere"_s << u"plain"_s << false << u"nothing"_s;
    }
}

void TstNavigator::pushFocusesTheFirstControl()
{
    QFETCH(bool, animated);
    QFETCH(QString, focusAtPush);
    QFETCH(QString, page);
    QFETCH(bool, navigatorShown);
    QFETCH(QString, expected);
    AnimationSettings::setEnabled(animated);
    FocusFixture f;
    QVERIFY(f.showAndFocusB());
    if (focusAtPush == u"outside"_s) {
        f.outside->setFocus(Qt::TabFocusReason);
    } else if (focusAtPush == u"nowhere"_s) {
        f.b->clearFocus();
    }
    f.nav->setVisible(navigatorShown);

    auto *pushed = new ControlsPage(page == u"own focus"_s, page == u"built later"_s);
    ResultProbe probe;
    watch(f.nav->push(pushed), &probe);
    if (page != u"built later"_s && expected == u"first"_s) {
        // At once: keys typed while the page slides in go to it.
        QCOMPARE(QApplication::focusWidget(), pushed->first.data());
    }
    QTRY_VERIFY(pushed->first);
    QTRY_VERIFY(f.nav->findChild<QPropertyAnimation *>()->state() != QAbstractAnimation::Running);
    QCoreApplication::processEvents();
    if (expected == u"first"_s) {
        QCOMPARE(QApplication::focusWidget(), pushed->first.data());
    } else if (expected == u"field"_s) {
        QCOMPARE(QApplication::focusWidget(), pushed->field.data());
    } else if (expected == u"outside"_s) {
        QCOMPARE(QApplication::focusWidget(), f.outside);
    } else {
        QVERIFY(QApplication::focusWidget() == nullptr);
        QVERIFY(f.window.focusWidget() == nullptr);
    }
}

void TstNavigator::popGivesFocusBack_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("focusAtPop"); // nowhere, popped page, outside
    QTest::addColumn<QString>("control");    // kept, deleted, disabled, all deleted
    QTest::addColumn<bool>("popUntilFirst");
    QTest::addColumn<QString>("expected"); // b, a, nothing, outside

    for (const bool animated : {false, true}) {
        const char *how = animated ? "animated" : "not animated";
        const auto row = [how](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", how, what);
        };
        row("focus nowhere") << animated << u"nowhere"_s << u"kept"_s << false << u"b"_s;
        row("focus in the popped page") << animated << u"popped page"_s << u"kept"_s << false << u"b"_s;
        row("to the first page") << animated << u"popped page"_s << u"kept"_s << true << u"b"_s;
        // A dialog or another tab keeps its focus.
        row("focus outside") << animated << u"outside"_s << u"kept"_s << false << u"outside"_s;
        row("focus outside, to the first page")
            << animated << u"outside"_s << u"kept"_s << true << u"outside"_s;
        // Gone, or taking no keys now: the page's first control takes the keyboard, not a
        // control further along the chain (the field outside).
        row("control deleted") << animated << u"nowhere"_s << u"deleted"_s << false << u"a"_s;
        row("control disabled") << animated << u"nowhere"_s << u"disabled"_s << false << u"a"_s;
        row("control deleted, focus in the popped page")
            << animated << u"popped page"_s << u"deleted"_s << false << u"a"_s;
        row("no control left") << animated << u"nowhere"_s << u"all deleted"_s << false << u"nothing"_s;
        row("no control left, focus in the popped page")
            << animated << u"popped page"_s << u"all deleted"_s << false << u"nothing"_s;
    }
}

void TstNavigator::popGivesFocusBack()
{
    QFETCH(bool, animated);
    QFETCH(QString, focusAtPop);
    QFETCH(QString, control);
    QFETCH(bool, popUntilFirst);
    QFETCH(QString, expected);
    AnimationSettings::setEnabled(animated);
    FocusFixture f;
    QVERIFY(f.showAndFocusB());

    QPushButton *cancel = nullptr;
    QPointer<QWidget> second = FocusFixture::pageWithButton(&cancel);
    ResultProbe probe, above;
    watch(f.nav->push(second), &probe);
    // Keys typed meanwhile go to the new page, not to the covered one.
    QCOMPARE(QApplication::focusWidget(), cancel);
    QPointer<QWidget> top = second;
    if (popUntilFirst) {
        QPushButton *third = nullptr;
        top = FocusFixture::pageWithButton(&third);
        watch(f.nav->push(top), &above);
        cancel = third;
    }
    QTRY_VERIFY(!f.first->isVisible());

    if (focusAtPop == u"popped page"_s) {
        cancel->setFocus(Qt::TabFocusReason);
    } else if (focusAtPop == u"outside"_s) {
        f.outside->setFocus(Qt::TabFocusReason);
    } else if (QWidget *focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    if (control == u"deleted"_s) {
        delete f.b;
    } else if (control == u"disabled"_s) {
        f.b->setEnabled(false);
    } else if (control == u"all deleted"_s) {
        delete f.b;
        delete f.a;
    }

    if (popUntilFirst) {
        f.nav->popUntilFirst();
    } else {
        QVERIFY(f.nav->pop());
    }
    const auto check = [&] {
        if (expected == u"b"_s) {
            QCOMPARE(QApplication::focusWidget(), f.b.data());
        } else if (expected == u"a"_s) {
            QCOMPARE(QApplication::focusWidget(), f.a.data());
        } else if (expected == u"outside"_s) {
            QCOMPARE(QApplication::focusWidget(), f.outside);
        } else {
            QVERIFY(QApplication::focusWidget() == nullptr);
            QVERIFY(f.window.focusWidget() == nullptr);
        }
    };
    // At once: keys typed while the page slides out go to the page below.
    check();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(top.isNull() && second.isNull());
    check();
}

// Each page keeps its own: the page in the middle gets back its control, then the first page
// its own.
void TstNavigator::eachUncoveredPageGetsItsOwnFocus()
{
    FocusFixture f;
    QVERIFY(f.showAndFocusB());
    QPushButton *cancel = nullptr;
    ResultProbe p2, p3;
    watch(f.nav->push(FocusFixture::pageWithButton(&cancel)), &p2);
    cancel->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(cancel->hasFocus());
    watch(f.nav->push(page(u"third"_s)), &p3);
    QVERIFY(QApplication::focusWidget() == nullptr);

    QVERIFY(f.nav->pop());
    QCOMPARE(QApplication::focusWidget(), cancel);
    QVERIFY(f.nav->pop());
    QCOMPARE(QApplication::focusWidget(), f.b.data());
    QTRY_VERIFY(p2.done && p3.done);
}

void TstNavigator::focusGivenBackShows_data()
{
    QTest::addColumn<bool>("controlKept");
    QTest::newRow("the control that had the keys") << true;
    QTest::newRow("the page's first control, the other gone") << false;
}

// The keys go back to a control the user can see: the page below was scrolled meanwhile (it
// rebuilt, or a list grew), and the control taking the keys is scrolled into view, as Tab
// would scroll it.
void TstNavigator::focusGivenBackShows()
{
    QFETCH(bool, controlKept);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *first = new QPushButton(u"first"_s);
    column->addWidget(first);
    column->addSpacing(1500);
    auto *last = new QPushButton(u"last"_s);
    column->addWidget(last);
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(content);
    Navigator nav(area);
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowActive(&nav));
    last->setFocus();
    area->ensureWidgetVisible(last);
    QTRY_VERIFY(last->hasFocus() && test::isInView(last));

    ResultProbe probe;
    watch(nav.push(page(u"second"_s)), &probe);
    if (controlKept) {
        area->verticalScrollBar()->setValue(0);
    } else {
        delete last;
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    nav.pop();
    QWidget *expected = controlKept ? static_cast<QWidget *>(last) : first;
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QTRY_VERIFY(test::isInView(expected));
}

KESTRIO_TEST_MAIN(TstNavigator)
#include "tst_navigator.moc"
