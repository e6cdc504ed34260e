#include "support/in_view.h"
#include "support/launch_task.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/blocking_progress_indicator.h"
#include "widgets/foundation/dialog_host.h"
#include "widgets/foundation/layout_state.h"
#include "widgets/foundation/modal_overlay.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"
#include "widgets/foundation/progress_overlay.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A column taller than the scroll area that shows it: a button at its top (where asked
// for) and, far below, a field.
struct HandOverColumn {
    QScrollArea *area = nullptr;
    QPushButton *top = nullptr;
    QLineEdit *field = nullptr;
};

HandOverColumn handOverColumn(bool withTopButton)
{
    HandOverColumn column;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    if (withTopButton) {
        column.top = new QPushButton(u"top"_s);
        layout->addWidget(column.top);
    }
    layout->addSpacing(1500);
    column.field = new QLineEdit;
    layout->addWidget(column.field);
    column.area = new QScrollArea;
    column.area->setWidgetResizable(true);
    column.area->setWidget(content);
    return column;
}

bool showsWithTheKeys(QWidget *control)
{
    return QApplication::focusWidget() == control && test::isInView(control);
}

} // namespace

// A control that the kit hands the keys to is scrolled into view: the user sees where
// typing goes, as after Tab.
class TstKeysHandedOnInView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        test::applyProgramTheme();
        AnimationSettings::setEnabled(false);
    }
    void keysGivenBackWhenTheCoverGoes_data();
    void keysGivenBackWhenTheCoverGoes();
    void openedDialogsFieldShows();
    void pushedPagesFirstControlShows();
    void keysLeavingTheHiddenSideColumnShow();
};

void TstKeysHandedOnInView::keysGivenBackWhenTheCoverGoes_data()
{
    QTest::addColumn<QString>("cover");
    QTest::newRow("a progress overlay") << u"progress overlay"_s;
    QTest::newRow("a dialog") << u"dialog"_s;
    QTest::newRow("a blocking progress indicator") << u"blocking indicator"_s;
}

// While the page was covered it moved (it rebuilt, a list above grew): the control that
// had the keys is out of view when it gets them back.
void TstKeysHandedOnInView::keysGivenBackWhenTheCoverGoes()
{
    QFETCH(QString, cover);
    const HandOverColumn column = handOverColumn(true);
    std::unique_ptr<QWidget> window;
    std::function<void()> putOn;
    std::function<void()> takeOff;
    if (cover == u"progress overlay"_s) {
        auto *overlay = new ProgressOverlay;
        overlay->setContent(column.area);
        window.reset(overlay);
        putOn = [overlay] { overlay->showProgress(u"Sending"_s); };
        takeOff = [overlay] { overlay->dismiss(); };
    } else if (cover == u"dialog"_s) {
        auto *host = new DialogHost;
        host->setContent(column.area);
        window.reset(host);
        auto dialog = std::make_shared<QPointer<ModalOverlay>>();
        putOn = [host, dialog] { *dialog = host->openDialog(new QPushButton(u"OK"_s)); };
        takeOff = [dialog] { (*dialog)->dismiss(); };
    } else {
        auto *indicator = new BlockingProgressIndicator(column.area);
        window.reset(indicator);
        putOn = [indicator] { indicator->setBlocking(true); };
        takeOff = [indicator] { indicator->setBlocking(false); };
    }
    window->resize(300, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    column.field->setFocus();
    column.area->ensureWidgetVisible(column.field);
    QTRY_VERIFY(showsWithTheKeys(column.field));

    putOn();
    QTRY_VERIFY(!column.field->hasFocus());
    column.area->verticalScrollBar()->setValue(0);
    QVERIFY(!test::isInView(column.field));
    takeOff();

    QTRY_VERIFY(showsWithTheKeys(column.field));
}

// The dialog's field, where typing goes, lies below the fold of the dialog's own scroll.
void TstKeysHandedOnInView::openedDialogsFieldShows()
{
    DialogHost host;
    host.setContent(new QLabel(u"page"_s));
    host.resize(500, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    const HandOverColumn dialog = handOverColumn(true);
    dialog.area->setFixedSize(250, 150);

    host.openDialog(dialog.area);

    QTRY_VERIFY(showsWithTheKeys(dialog.field));
}

// The page's first control comes after a long stretch of text.
void TstKeysHandedOnInView::pushedPagesFirstControlShows()
{
    Navigator navigator(new QLabel(u"first page"_s));
    navigator.resize(400, 300);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowActive(&navigator));
    const HandOverColumn page = handOverColumn(false);

    test::launch(navigator.push(page.area));

    QTRY_VERIFY(showsWithTheKeys(page.field));
}

// The side column goes as the window narrows, with the keys in it: the control of the main
// column they go to had been scrolled away.
void TstKeysHandedOnInView::keysLeavingTheHiddenSideColumnShow()
{
    const HandOverColumn main = handOverColumn(true);
    auto *side = new QWidget;
    auto *detail = new QPushButton(u"detail"_s, side);
    auto *builder = new PageLayoutBuilder(main.area, side);
    builder->setSideFocusReturn(main.field);
    LayoutState window;
    window.setContent(new PageLayout(builder));
    window.resize(1000, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(side->isVisible());
    detail->setFocus();
    QTRY_VERIFY(detail->hasFocus());
    QVERIFY(!test::isInView(main.field));

    window.resize(590, 300);

    QTRY_VERIFY(!side->isVisible());
    QTRY_VERIFY(showsWithTheKeys(main.field));
}

KESTRIO_TEST_MAIN(TstKeysHandedOnInView)
#include "tst_keys_handed_on_in_view.moc"
