/*
 * Checks the program's drop-downs against the mouse wheel and against how their opened lists
 * paint. Data rows carry a MakeDropDown factory, registered as a metatype so QTest can store it.
 * The factory returns a fresh combo box and a function that reads what it shows closed. The wheel
 * test sends spontaneous notches, so an ignored wheel travels on to the enclosing scroll area as
 * real input would. The painting tests grab or render list items into images and measure ink
 * position, luminance and contrast.
 */
#include "app/delivery_addresses.h"

#include "cart/widgets/cart_address_drop_down.h"
#include "cart/widgets/empties_amount_drop_down.h"
#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "product_information/widgets/bottle_status_select.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/drop_down.h"
#include "widgets/foundation/animation_settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>
#include <cmath>

#include <functional>
#include <memory>

using namespace kestrio;
using namespace Qt::StringLiterals;

namespace {

// A drop-down as its page makes it, and what it shows closed.
struct Made {
    // Made without a parent; the test adds it to a layout or takes it into a unique_ptr.
    QComboBox *dropDown = nullptr;
    // Reads the closed text; left empty in the centring data, which never calls it.
    std::function<QString()> shown;
};
using MakeDropDown = std::function<Made()>;

// A wheel notch as the window system delivers it: spontaneous, so that an ignored
// event travels on to the parents as a real one does.
void wheelDown(QWidget *target)
{
    // Centre of the widget, so the notch lands on it whatever its size; -120 is one notch
    // downward.
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, as an unhandled real notch would be.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Not sendEvent: it would mark the event as the program's own again.
    qApp->notify(target, &wheel);
}

} // namespace

// Needed so QTest::addColumn and QFETCH accept this std::function type.
Q_DECLARE_METATYPE(MakeDropDown)

class TestDropDowns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        test::applyProgramTheme();
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        // Loads the en texts used by labels and closed texts.
        S::load(u"en"_s);
    }

    void wheelScrollsThePage_data()
    {
        QTest::addColumn<MakeDropDown>("make");
        // Each factory builds a new widget on every call, so each data row gets its own instance.
        QTest::newRow("plain") << MakeDropDown([] {
            auto *d = new DropDown;
            d->addItems({u"a"_s, u"b"_s, u"c"_s});
            return Made{d, [d] { return d->currentText(); }};
        });
        QTest::newRow("order amount") << MakeDropDown([] {
            auto *d = new AmountDropDown(25);
            d->showAmount(2);
            // The closed value is read as the shown amount turned into text.
            return Made{d, [d] { return QString::number(d->shownAmount()); }};
        });
        QTest::newRow("empties, none") << MakeDropDown([] {
            auto *d = new EmptiesAmountDropDown(std::nullopt, true, [](std::optional<int>) {});
            // The closed text is rebuilt from the current amount on every call, so a changed
            // amount shows as changed text.
            return Made{d, [d] { return EmptiesAmountDropDown::closedText(d->amount(), true); }};
        });
        QTest::newRow("delivery address") << MakeDropDown([] {
            const QList<CartAddress> addresses = test::threeDeliveryAddresses();
            // Starts on the second of three addresses, so a wheel moving the index either way
            // would show.
            auto *d = new CartAddressDropDown(addresses, addresses.at(1), [](const CartAddress &) {});
            return Made{d, [d] { return d->currentText(); }};
        });
        QTest::newRow("cylinder status") << MakeDropDown([] {
            auto *d = new BottleStatusSelect(BottleStatus::inUse, [](BottleStatus) {});
            return Made{d, [d] { return d->currentText(); }};
        });
    }

    // Closed, focused or not, a drop-down keeps its value under the wheel, and the
    // scroll area around it scrolls instead.
    void wheelScrollsThePage()
    {
        QFETCH(MakeDropDown, make);
        // A line edit that holds focus, then a scroll area whose content is the drop-down above
        // 2000 pixels of spacing, so the 300-high window has plenty to scroll.
        QWidget window;
        auto *outer = new QVBoxLayout(&window);
        auto *elsewhere = new QLineEdit;
        outer->addWidget(elsewhere);
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        const Made made = make();
        column->addWidget(made.dropDown);
        column->addSpacing(2000);
        area->setWidget(content);
        outer->addWidget(area);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());

        QScrollBar *bar = area->verticalScrollBar();
        // The bar must have room and start at the top, or a scroll could not be seen.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        const QString before = made.shown();
        const int index = made.dropDown->currentIndex();
        // Must stay at zero: a wheel may never count as a user's choice.
        QSignalSpy activated(made.dropDown, &QComboBox::activated);

        wheelDown(made.dropDown);
        QCOMPARE(made.shown(), before);
        QCOMPARE(made.dropDown->currentIndex(), index);
        QVERIFY(bar->value() > 0);
        // A wheel passing over it takes no focus.
        QVERIFY(elsewhere->hasFocus());

        // The second round repeats the checks with keyboard focus on the drop-down.
        made.dropDown->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(made.dropDown->hasFocus());
        // The page has already scrolled; the next notch must move it further.
        const int scrolled = bar->value();
        // The drop-down may have moved under the pointer: the notch goes to it all the same.
        wheelDown(made.dropDown);
        QCOMPARE(made.shown(), before);
        QCOMPARE(made.dropDown->currentIndex(), index);
        QVERIFY(bar->value() > scrolled);
        QCOMPARE(activated.count(), 0);
    }

    void amountsListedCentred_data()
    {
        QTest::addColumn<MakeDropDown>("make");
        // No shown function: these rows are only painted.
        QTest::newRow("order amount") << MakeDropDown([] { return Made{new AmountDropDown(25), {}}; });
        QTest::newRow("empties") << MakeDropDown([] {
            return Made{new EmptiesAmountDropDown(3, true, [](std::optional<int>) {}), {}};
        });
    }

    // The opened list of an amount drop-down shows each number in the middle of its entry.
    void amountsListedCentred()
    {
        QFETCH(MakeDropDown, make);
        const Made made = make();
        // No parent, so the unique_ptr frees it when the function returns, also on a failed check.
        std::unique_ptr<QComboBox> dropDown(made.dropDown);
        dropDown->resize(dropDown->sizeHint());
        dropDown->show();
        QVERIFY(QTest::qWaitForWindowExposed(dropDown.get()));
        // The list is opened so its view gets its real size, and the entry for 10 is scrolled into
        // view before the grab.
        dropDown->showPopup();
        QAbstractItemView *view = dropDown->view();
        QTRY_VERIFY(view->isVisible());
        const int row = dropDown->findText(u"10"_s);
        QVERIFY(row >= 0);
        view->scrollTo(view->model()->index(row, 0));
        const QImage list = view->viewport()->grab().toImage();
        // Clipped to the grabbed image, so the pixel loops never read outside it.
        const QRect entry = view->visualRect(view->model()->index(row, 0)).intersected(list.rect());
        QVERIFY(!entry.isEmpty());
        dropDown->hidePopup();
        // Start inverted, left at the right edge and right at the left edge, so the first dark
        // pixel sets both. If none is found, left stays at or above right and the next check
        // fails.
        int left = entry.right();
        int right = entry.left();
        for (int y = entry.top(); y <= entry.bottom(); ++y) {
            for (int x = entry.left(); x <= entry.right(); ++x) {
                // Gray below 128 counts as ink on the light entry.
                if (qGray(list.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left < right, "the number is drawn");
        // Example: ink from x 40 to 60 gives a centre of 50.0. An entry from 0 to 99 has
        // center().x() 49, a gap of 1, within the allowed 3.
        const double centre = (left + right) / 2.0;
        QVERIFY2(
            std::abs(centre - entry.center().x()) <= 3,
            qPrintable(
                u"text %1..%2 in entry %3..%4"_s.arg(left).arg(right).arg(entry.left()).arg(entry.right())));
    }

    void statusItemDrawnOnce_data()
    {
        // The same int serves as the row of the opened list, since the test takes index(status,
        // 0).
        QTest::addColumn<int>("status");
        QTest::newRow("full") << static_cast<int>(BottleStatus::full);
        QTest::newRow("in use") << static_cast<int>(BottleStatus::inUse);
        QTest::newRow("empty") << static_cast<int>(BottleStatus::empty);
    }

    // An item of the opened cylinder-status list is its coloured icon and label, once;
    // highlighted, it stands on a light wash where the label stays readable.
    void statusItemDrawnOnce()
    {
        QFETCH(int, status);
        BottleStatusSelect select(BottleStatus::full, [](BottleStatus) {});
        select.resize(select.sizeHint());
        select.show();
        QVERIFY(QTest::qWaitForWindowExposed(&select));
        select.showPopup();
        QAbstractItemView *view = select.view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex index = view->model()->index(status, 0);
        // White under both images, so every difference comes from the delegate.
        const QColor base = Qt::white;
        const auto render = [&](bool highlighted) {
            // A hand-built option: a fixed 220x44 rect, the view's font, enabled and active;
            // Selected is added for the highlighted variant.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.widget = view;
            option.rect = QRect(0, 0, 220, 44);
            option.font = view->font();
            option.state = QStyle::State_Enabled | QStyle::State_Active;
            if (highlighted)
                option.state |= QStyle::State_Selected;
            QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(base);
            QPainter painter(&image);
            select.itemDelegate()->paint(&painter, option, index);
            return image;
        };
        // Closed before rendering: render paints the delegate straight into an image and does not
        // need the open list.
        select.hidePopup();

        QImage expected(220, 44, QImage::Format_ARGB32_Premultiplied);
        expected.fill(base);
        {
            // The expected image comes from the label painter, inset 12 horizontally and 4
            // vertically and not highlighted. Equality shows the delegate adds no second icon or
            // label.
            QPainter painter(&expected);
            BottleStatusWithLabel::paint(painter, QRectF(0, 0, 220, 44).adjusted(12, 4, -12, -4),
                                         static_cast<BottleStatus>(status), false);
        }
        QCOMPARE(render(false), expected);

        const QImage highlighted = render(true);
        // Sampled at x 2, halfway down the 44 rows: inside the 12-pixel inset, where no label is
        // drawn, so it holds the wash alone.
        const QColor wash = highlighted.pixelColor(2, 22);
        const QColor label = BottleStatusWithLabel::statusColor(static_cast<BottleStatus>(status));
        // Relative luminance: each channel is linearised (up to 0.03928 divided by 12.92, above
        // that raised to 2.4) and weighted 0.2126, 0.7152 and 0.0722.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        // Lighter over darker, each plus 0.05. White on black gives 1.05 / 0.05 = 21; equal
        // colours give 1.
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const double la = luminance(a);
            const double lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        // Readable as large text is: a contrast of 3 to 1 at least.
        QVERIFY2(contrast(label, wash) >= 3.0, qPrintable(wash.name() + u" under "_s + label.name()));
        // The highlight shows: the wash is not the plain list.
        QVERIFY(wash != base);
    }
};

KESTRIO_TEST_MAIN(TestDropDowns)
#include "tst_drop_downs.moc"
