#include "stock_management/stock_fixture.h"

#include "common/user_data_notifier.h"
#include "order_history/order_history_fixture.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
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
#include <QSignalSpy>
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
    // A press is a click only where it comes up again: a press on a card's DETAILS that
    // the pointer drags onto its REORDER, or onto the next card, must not re-order.
    void pressEndingOnAnotherPartIsNoClick_data()
    {
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("pressKind");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<int>("releaseKind");
        QTest::addColumn<bool>("acts");
        QTest::newRow("same part") << 0 << int(StockRowPart::details) << 0 << int(StockRowPart::details) << true;
        QTest::newRow("another part of the row")
            << 0 << int(StockRowPart::details) << 0 << int(StockRowPart::reorder) << false;
        QTest::newRow("another row") << 0 << int(StockRowPart::reorder) << 1 << int(StockRowPart::reorder) << false;
    }

    void pressEndingOnAnotherPartIsNoClick()
    {
        QFETCH(int, pressRow);
        QFETCH(int, pressKind);
        QFETCH(int, releaseRow);
        QFETCH(int, releaseKind);
        QFETCH(bool, acts);
        ProviderContainer container;
        auto notifier =
            std::make_shared<StockManagementNotifier>(std::make_shared<UserDataNotifier>(nullptr));
        container.overrideWithValue(stockManagementNotifierProvider, notifier);
        notifier->receive(groups({{u"Argon"_s, u"M1"_s, u"C1"_s}, {u"Helium"_s, u"M2"_s, u"C2"_s}}));
        StatefulStockManagementPage page(container);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        StockListView *view = page.cardView();
        QTRY_COMPARE(page.currentContent(), view);
        const auto partCentre = [view](int row, int kind) {
            const QModelIndex index = view->model()->index(row, 0);
            for (const StockRowPart &part : view->rowDelegate()->parts(view->visualRect(index), index)) {
                if (part.kind == kind)
                    return part.rect.center();
            }
            return QPoint(-1, -1);
        };
        const QPoint pressAt = partCentre(pressRow, pressKind);
        const QPoint releaseAt = partCentre(releaseRow, releaseKind);
        QVERIFY(view->viewport()->rect().contains(pressAt));
        QVERIFY(view->viewport()->rect().contains(releaseAt));
        QSignalSpy activated(view, &StockListView::partActivated);

        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(view->viewport(), releaseAt);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, releaseAt);

        QCOMPARE(activated.size(), acts ? 1 : 0);
    }

    // The same in the order history: a press on an order's DETAILS that comes up on its
    // add button, or on another order, does nothing.
    void historyPressEndingOnAnotherPartIsNoClick_data()
    {
        using Part = OrderHistoryRowDelegate::Part;
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("pressPart");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<int>("releasePart");
        QTest::addColumn<bool>("acts");
        QTest::newRow("same part") << 1 << int(Part::details) << 1 << int(Part::details) << true;
        QTest::newRow("another part of the row") << 1 << int(Part::details) << 1 << int(Part::add) << false;
        QTest::newRow("another row") << 1 << int(Part::add) << 3 << int(Part::add) << false;
    }

    void historyPressEndingOnAnotherPartIsNoClick()
    {
        using Part = OrderHistoryRowDelegate::Part;
        QFETCH(int, pressRow);
        QFETCH(int, pressPart);
        QFETCH(int, releaseRow);
        QFETCH(int, releasePart);
        QFETCH(bool, acts);
        test::HistoryFixture history;
        history.notifier->setSortType(OrderHistorySortType::orderDesc);
        history.emit();
        OrderHistoryRowsModel model;
        model.setState(history.state());
        OrderHistoryListView view;
        view.setModel(&model);
        view.resize(700, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto partCentre = [&view, &model](int row, int part) {
            const QModelIndex index = model.index(row);
            const QRect rect = view.rowDelegate()->partRect(view.visualRect(index), index, Part(part));
            return rect.isValid() ? rect.center() : QPoint(-1, -1);
        };
        const QPoint pressAt = partCentre(pressRow, pressPart);
        const QPoint releaseAt = partCentre(releaseRow, releasePart);
        QVERIFY(view.viewport()->rect().contains(pressAt));
        QVERIFY(view.viewport()->rect().contains(releaseAt));
        QSignalSpy expand(&view, &OrderHistoryListView::expandRequested);
        QSignalSpy reorder(&view, &OrderHistoryListView::reorderAllRequested);

        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(view.viewport(), releaseAt);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, releaseAt);

        QCOMPARE(expand.size() + reorder.size(), acts ? 1 : 0);
    }
};

KESTRIO_TEST_MAIN(TestClickSequences)
#include "tst_click_sequences.moc"
