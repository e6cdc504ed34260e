#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/variable_height_list_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

// The lists whose current row is the one the page shows: what the keys arriving in them
// do to a scroll the user made with the wheel.
class TestListScrollOnFocus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
    }

    void scrollMovesToTheKeysOnlyWhenTheyAreMovedOrHanded_data();
    void scrollMovesToTheKeysOnlyWhenTheyAreMovedOrHanded();
};

namespace {

constexpr int kListRows = 200;
// Not a reason: the window loses the keys to no window and gets them back.
constexpr int kWindowComesBack = -1;

// The kit's list, its rows 40 high.
QAbstractItemView *makeKitList(QWidget *window)
{
    auto *model = new QStandardItemModel(window);
    for (int row = 0; row < kListRows; ++row) {
        auto *item = new QStandardItem(QString::number(row));
        item->setSizeHint(QSize(100, 40));
        model->appendRow(item);
    }
    auto *view = new VariableHeightListView;
    view->setModel(model);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

QAbstractItemView *makeScanList(QWidget *window)
{
    auto *model = new ScannedProductListModel(window);
    QList<ScannedProductListModel::Row> rows;
    for (int row = 0; row < kListRows; ++row) {
        SimpleProduct product;
        product.materialName = u"Helium %1"_s.arg(row);
        product.barcode = u"D74%1"_s.arg(row, 4, 10, QChar(u'0'));
        rows.append({*product.barcode, product});
    }
    model->setRows(rows);
    return new ScannedProductListView(model);
}

} // namespace

void TestListScrollOnFocus::scrollMovesToTheKeysOnlyWhenTheyAreMovedOrHanded_data()
{
    QTest::addColumn<bool>("scan");         // the scan list, else the kit's list
    QTest::addColumn<bool>("onARowsField"); // the keys in a field the current row holds
    QTest::addColumn<int>("way");           // the focus reason, or kWindowComesBack
    QTest::addColumn<bool>("scrolls");
    for (const bool scan : {false, true}) {
        const QByteArray name = scan ? "scan list, " : "kit list, ";
        const auto row = [&name](const char *way) -> QTestData & {
            return QTest::newRow(QByteArray(name + way).constData());
        };
        row("the window deactivated and activated") << scan << false << kWindowComesBack << false;
        row("a pop-up closed") << scan << false << int(Qt::PopupFocusReason) << false;
        row("a menu closed") << scan << false << int(Qt::MenuBarFocusReason) << false;
        row("a click") << scan << false << int(Qt::MouseFocusReason) << false;
        row("Tab") << scan << false << int(Qt::TabFocusReason) << true;
        row("Shift+Tab") << scan << false << int(Qt::BacktabFocusReason) << true;
        row("a shortcut") << scan << false << int(Qt::ShortcutFocusReason) << true;
        row("handed on by the program") << scan << false << int(Qt::OtherFocusReason) << true;
    }
    QTest::newRow("kit list, a row's field, the window deactivated and activated")
        << false << true << kWindowComesBack << false;
}

// Keys moved from the keyboard or handed on scroll to the current row, where their mark
// shows; the window's activation, a closed pop-up or menu and a click leave the list
// where the wheel put it.
void TestListScrollOnFocus::scrollMovesToTheKeysOnlyWhenTheyAreMovedOrHanded()
{
    QFETCH(bool, scan);
    QFETCH(bool, onARowsField);
    QFETCH(int, way);
    QFETCH(bool, scrolls);
    QWidget window;
    QAbstractItemView *list = scan ? makeScanList(&window) : makeKitList(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    window.resize(360, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QModelIndex current = list->model()->index(3, 0);
    list->setCurrentIndex(current);
    QWidget *keys = list;
    if (onARowsField) {
        keys = new QLineEdit;
        list->setIndexWidget(current, keys);
    }
    keys->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(keys->hasFocus());
    QScrollBar *bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    QVERIFY(!list->viewport()->rect().intersects(list->visualRect(current)));

    if (way == kWindowComesBack) {
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!keys->hasFocus());
        QApplication::setActiveWindow(&window);
    } else {
        keys->clearFocus();
        QVERIFY(!keys->hasFocus());
        keys->setFocus(Qt::FocusReason(way));
    }
    QTRY_VERIFY(keys->hasFocus());
    QCoreApplication::processEvents();

    QCOMPARE(list->currentIndex(), current);
    if (scrolls)
        QVERIFY(list->viewport()->rect().contains(list->visualRect(current)));
    else
        QCOMPARE(bar->value(), scrolled);
}

KESTRIO_TEST_MAIN(TestListScrollOnFocus)
#include "tst_list_scroll_on_focus.moc"
