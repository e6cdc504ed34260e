#include "stock_management/stock_fixture.h"

#include "common/user_data_notifier.h"
#include "platform/state/provider_container.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/registered_test.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::stock_fixture;
using namespace Qt::StringLiterals;

// Sequences of clicks that once did nothing, or something else than asked.
class TestClickSequences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    // Signed in, the list scrolled by the wheel, then the first click into it: the click
    // brings the focus to the list, which must neither scroll it nor move the press to
    // another card.
    void firstClickAfterScrollingOpensTheCardUnderThePointer()
    {
        ProviderContainer container;
        auto notifier =
            std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        QList<Item> items;
        for (int i = 0; i < 40; ++i)
            items.append({u"Gas %1"_s.arg(i, 2, 10, QLatin1Char('0')), u"M%1"_s.arg(i), u"C%1"_s.arg(i)});
        notifier->receive(groups(items));
        StatefulStockManagementPage page(container);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        StockListView *view = page.cardView();
        QTRY_COMPARE(page.currentContent(), view);
        page.searchField()->setFocus();
        QTRY_VERIFY(page.searchField()->hasFocus());

        const QPoint middle = view->viewport()->rect().center();
        QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120 * 8),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        const int scrolled = view->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QVERIFY(!view->hasFocus());

        const QModelIndex target = view->indexAt(middle);
        QVERIFY(target.isValid());
        QVERIFY(target.row() > 0);
        QRect details;
        for (const StockRowPart &part : view->rowDelegate()->parts(view->visualRect(target), target)) {
            if (part.kind == StockRowPart::details)
                details = part.rect;
        }
        QVERIFY(details.isValid());
        const QString material = notifier->state().materialGroups->at(target.row()).materialNumber;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, details.center());

        QVERIFY(view->hasFocus());
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
        QStringList expanded;
        for (const StockManagementMaterialGroup &group : *notifier->state().materialGroups) {
            if (group.expanded)
                expanded.append(group.materialNumber);
        }
        QCOMPARE(expanded, QStringList{material});
        QCOMPARE(view->currentIndex().row(), target.row());
    }
};

KESTRIO_TEST_MAIN(TestClickSequences)
#include "tst_click_sequences.moc"
