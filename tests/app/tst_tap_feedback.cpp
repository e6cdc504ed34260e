#include "stock_management/stock_fixture.h"

#include "l10n/s.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "scan/widgets/scanned_product_delegate.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "stock_management/model/stock_management_material_group.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "support/painted_list_rows.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_action_row.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A tappable row on screen: the window that holds it, the widget that takes the
// pointer, and where the part that taps the row lies in that widget once the window is
// shown.
struct TapSurface {
    QWidget *window = nullptr;
    QWidget *pointer = nullptr;
    std::function<QRect()> row;
    // A button on the row, where it has one.
    std::function<QRect()> button = {};
};

using MakeTapSurface = std::function<TapSurface()>;

// A list view and its model in a window of their own.
TapSurface tapList(QAbstractItemView *view, QAbstractItemModel *model, int row)
{
    auto *window = new QWidget;
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view);
    model->setParent(window);
    if (view->model() != model)
        view->setModel(model);
    return {window, view->viewport(), [view, row] { return view->visualRect(view->model()->index(row, 0)); }};
}

TapSurface tapHistory(bool list)
{
    OrderHistoryRowsModel *model = test::historyRowsModel(list);
    // The first item row, or (below the gap at the top) the first card: its body, above
    // the band with its button.
    auto *view = new OrderHistoryListView;
    TapSurface surface = tapList(view, model, 1);
    const auto part = [view](OrderHistoryRowDelegate::Part kind) {
        const QModelIndex index = view->model()->index(1, 0);
        return view->rowDelegate()->partRect(view->visualRect(index), index, kind);
    };
    surface.row = [part] { return part(OrderHistoryRowDelegate::Part::body); };
    surface.button = [part] { return part(OrderHistoryRowDelegate::Part::add); };
    return surface;
}

StockManagementMaterialGroup tapStockGroup()
{
    return stock_fixture::groupOf({{u"Oxygen"_s, u"M1"_s, u"1"_s}, {u"Oxygen"_s, u"M1"_s, u"2"_s}}, true);
}

TapSurface tapStockCards(bool wide)
{
    auto *delegate = new StockRowDelegate(StockRowDelegate::Mode::cards);
    delegate->setWide(wide);
    auto *model = new StockCardListModel;
    model->setGroups({tapStockGroup()});
    // The head, then the group's two cylinders.
    return tapList(new StockListView(delegate), model, 1);
}

// The pixels that differ, and the rectangle around them.
struct TapChange {
    int count = 0;
    QRect bounds;
};

TapChange tapChange(const QImage &before, const QImage &after)
{
    TapChange change;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++change.count;
                change.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return change;
}

} // namespace

Q_DECLARE_METATYPE(MakeTapSurface)

class TestTapFeedback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        S::load(u"en"_s);
        registerApplicationFonts();
    }

    void heldRowShowsThePress_data()
    {
        QTest::addColumn<MakeTapSurface>("make");
        QTest::newRow("action row") << MakeTapSurface([] {
            auto *content = new QWidget;
            content->setMinimumHeight(40);
            auto *cart = new ColoredSvgAssetButton({.assetPath = u":/assets/graphics/add_to_cart.svg"_s,
                                                    .foregroundColor = Qt::white,
                                                    .onPressed = [] {}});
            auto *row = new DefaultActionRow({.leading = cart, .content = content}, [] {});
            return TapSurface{row, row, [row] { return row->rect(); }, [cart] { return cart->geometry(); }};
        });
        QTest::newRow("scan list") << MakeTapSurface([] {
            ScannedProductListModel *model = test::scanRowsModel();
            auto *view = new ScannedProductListView(model);
            TapSurface surface = tapList(view, model, 1);
            surface.button = [view] {
                return ScannedProductDelegate::cartButtonRect(
                           QRectF(view->visualRect(view->model()->index(1, 0))))
                    .toRect();
            };
            return surface;
        });
        QTest::newRow("history, item row") << MakeTapSurface([] { return tapHistory(true); });
        QTest::newRow("history, item card") << MakeTapSurface([] { return tapHistory(false); });
        QTest::newRow("stock list") << MakeTapSurface([] {
            auto *model = new StockProductListModel;
            model->setProducts(tapStockGroup().products);
            auto *view = new StockListView(new StockRowDelegate(StockRowDelegate::Mode::list));
            TapSurface surface = tapList(view, model, 0);
            surface.button = [view] {
                const QModelIndex index = view->model()->index(0, 0);
                return view->rowDelegate()->parts(view->visualRect(index), index).first().rect;
            };
            return surface;
        });
        QTest::newRow("stock card, narrow") << MakeTapSurface([] { return tapStockCards(false); });
        QTest::newRow("stock card, wide") << MakeTapSurface([] { return tapStockCards(true); });
    }

    // While the button is held on a row, the row, and only the row, looks pressed; it
    // looks as before once the button goes up or the pointer leaves the row. A press on a
    // button in the row is the button's alone.
    void heldRowShowsThePress()
    {
        QFETCH(MakeTapSurface, make);
        const TapSurface surface = make();
        const std::unique_ptr<QWidget> window(surface.window);
        window->resize(720, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(surface.row().height() > 0);
        const QRect row = surface.row();
        const QRect rowInWindow(surface.pointer->mapTo(window.get(), row.topLeft()), row.size());
        // Left of the middle: clear of the buttons at the rows' ends.
        const QPoint at(row.left() + row.width() * 2 / 5, row.center().y());
        const QPoint away(-20, -20);
        const auto shot = [&] { return window->grab().toImage(); };

        // The first click leaves what a click leaves (the current row, the focus).
        QTest::mouseClick(surface.pointer, Qt::LeftButton, {}, at);
        const QImage normal = shot();

        QTest::mousePress(surface.pointer, Qt::LeftButton, {}, at);
        const TapChange held = tapChange(normal, shot());
        QVERIFY2(held.count >= row.width() * row.height() / 4, qPrintable(QString::number(held.count)));
        QVERIFY2(rowInWindow.contains(held.bounds), qPrintable(u"changed %1,%2 %3x%4"_s.arg(held.bounds.x())
                                                                   .arg(held.bounds.y())
                                                                   .arg(held.bounds.width())
                                                                   .arg(held.bounds.height())));
        QTest::mouseRelease(surface.pointer, Qt::LeftButton, {}, at);
        QCOMPARE(tapChange(normal, shot()).count, 0);

        QTest::mousePress(surface.pointer, Qt::LeftButton, {}, at);
        QVERIFY(tapChange(normal, shot()).count > 0);
        QTest::mouseMove(surface.pointer, away);
        QCOMPARE(tapChange(normal, shot()).count, 0);
        QTest::mouseRelease(surface.pointer, Qt::LeftButton, {}, away);
        QCOMPARE(tapChange(normal, shot()).count, 0);

        if (surface.button) {
            const QRect button = surface.button();
            const QRect buttonInWindow(surface.pointer->mapTo(window.get(), button.topLeft()), button.size());
            // Where the pointer finds the button (a widget of its own, or painted).
            QWidget *pressed = surface.pointer->childAt(button.center());
            if (pressed == nullptr)
                pressed = surface.pointer;
            const QPoint onIt = pressed->mapFrom(surface.pointer, button.center());
            // As before, what a click leaves (the focus on the button) stays out of the way.
            QTest::mouseClick(pressed, Qt::LeftButton, {}, onIt);
            const QImage clicked = shot();
            QTest::mousePress(pressed, Qt::LeftButton, {}, onIt);
            const TapChange onButton = tapChange(clicked, shot());
            QVERIFY(onButton.count == 0 || buttonInWindow.contains(onButton.bounds));
            QTest::mouseRelease(pressed, Qt::LeftButton, {}, onIt);
        }
    }
};

KESTRIO_TEST_MAIN(TestTapFeedback)
#include "tst_tap_feedback.moc"
