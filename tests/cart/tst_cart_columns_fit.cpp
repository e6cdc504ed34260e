#include "cart/pages/confirm_page.h"
#include "cart_pages_fixture.h"
#include "l10n/s.h"
#include "support/registered_test.h"
#include "widgets/controls/default_button.h"
#include "widgets/foundation/dialog_host.h"

#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// The cart and confirmation pages' columns and what they hold fit the width they have.
class TestCartColumnsFit : public CartPagesFixture {
    Q_OBJECT

private Q_SLOTS:
    void columnsFitBesideTheirScrollBars_data();
    void columnsFitBesideTheirScrollBars();
    void wrappedConfirmLabelFitsItsButton_data();
    void wrappedConfirmLabelFitsItsButton();
    void confirmSideCardsFitTheirColumn_data();
    void confirmSideCardsFitTheirColumn();
};

void TestCartColumnsFit::columnsFitBesideTheirScrollBars_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("French at 900") << u"fr_BE"_s << 900;
    QTest::newRow("German at 900") << u"de_AT"_s << 900;
    QTest::newRow("Polish at 900") << u"pl"_s << 900;
    QTest::newRow("French at 1300") << u"fr_BE"_s << 1300;
    QTest::newRow("French at 480") << u"fr_BE"_s << 480;
}

// A column wider than its scroll area would run under the scroll bar and lose its right
// edge: the area scrolls only up and down.
void TestCartColumnsFit::columnsFitBesideTheirScrollBars()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    QWidget window;
    QVERIFY(showPageIn(window, width));
    CartPage *page = cartPage;
    QTRY_VERIFY(button(page, "cartSendButton") != nullptr);
    // The columns settle over a few rounds of layout requests.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    int checked = 0;
    for (const QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(&window) || area->widget() == nullptr)
            continue;
        ++checked;
        QTRY_VERIFY2(area->widget()->width() <= area->viewport()->width(),
                     qPrintable(u"%1: %2 wide in %3"_s.arg(area->objectName())
                                    .arg(area->widget()->width())
                                    .arg(area->viewport()->width())));
    }
    QVERIFY(checked > 0);
}

void TestCartColumnsFit::wrappedConfirmLabelFitsItsButton_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("Polish at 480") << u"pl"_s << 480;
    QTest::newRow("Portuguese at 480") << u"pt"_s << 480;
    QTest::newRow("Polish at 380") << u"pl"_s << 380;
}

// The demo mode's long label wraps on a narrow window: the button grows to show all its lines.
void TestCartColumnsFit::wrappedConfirmLabelFitsItsButton()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    UserData u = *f->userNotifier->state();
    u.prohibitOrder = true;
    f->userNotifier->setUserData(u);
    fillReorder();
    host->resize(width, 900);
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    DefaultButton *confirm = button(page, "cartConfirmButton");
    QVERIFY(!confirm->isEnabled());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QVERIFY(confirm->width() > 0);
    QVERIFY2(confirm->heightForWidth(confirm->width()) > confirm->sizeHint().height(),
             "the label fits one line");
    QTRY_COMPARE(confirm->height(), confirm->heightForWidth(confirm->width()));
}

void TestCartColumnsFit::confirmSideCardsFitTheirColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("German for Switzerland at 900") << u"de_CH"_s << 900 << false;
    QTest::newRow("German at 900") << u"de_AT"_s << 900 << false;
    QTest::newRow("English at 900") << u"en"_s << 900 << false;
    QTest::newRow("English at 1300") << u"en"_s << 1300 << true;
    QTest::newRow("German for Switzerland at 480") << u"de_CH"_s << 480 << false;
    QTest::newRow("German at 480") << u"de_DE"_s << 480 << false;
}

// The delivery date's row on the confirmation page: a label and a date too wide together for
// the side column must not widen it, or the cards' right edges go under the scroll bar.
void TestCartColumnsFit::confirmSideCardsFitTheirColumn()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    QFETCH(bool, oneLine);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    f->cart->setNormalDeliveryDate(QDate(2024, 12, 31));
    QWidget window;
    QVERIFY(showPageIn(window, width));
    ConfirmPage *page = openConfirm(CartType::normal);
    QVERIFY(page);
    QTRY_VERIFY(page->findChild<QLabel *>(u"cartConfirmDate"_s));
    const QLabel *date = page->findChild<QLabel *>(u"cartConfirmDate"_s);
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    const QScrollArea *side = nullptr;
    for (const QScrollArea *area : page->findChildren<QScrollArea *>())
        if (area->isVisibleTo(&window) && area->widget() && area->widget()->isAncestorOf(date))
            side = area;
    QVERIFY(side);
    QTRY_VERIFY2(side->widget()->width() <= side->viewport()->width(),
                 qPrintable(u"%1 wide in %2"_s.arg(side->widget()->width()).arg(side->viewport()->width())));
    // The date stays whole and inside its card.
    const QRect shown(date->mapTo(side->viewport(), QPoint(0, 0)), date->size());
    QVERIFY(side->viewport()->rect().contains(shown));
    QVERIFY(date->width() >= date->fontMetrics().horizontalAdvance(date->text()));
    // Beside its label or under it, the date keeps to the right.
    QCOMPARE(date->geometry().right(), date->parentWidget()->contentsRect().right());
    // Where the label and the date fit on one line, the date stands beside its label.
    if (oneLine) {
        for (const QWidget *beside :
             date->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (beside != date)
                QCOMPARE(beside->geometry().center().y(), date->geometry().center().y());
    }
}

KESTRIO_TEST_MAIN(TestCartColumnsFit)
#include "tst_cart_columns_fit.moc"
