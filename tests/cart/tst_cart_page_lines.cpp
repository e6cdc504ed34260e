#include "cart/widgets/cart_comment_row.h"
#include "cart/widgets/cart_entry_card.h"
#include "cart/widgets/cart_line_list_model.h"
#include "cart/widgets/cart_type_switch_button.h"
#include "cart_pages_fixture.h"
#include "l10n/s.h"
#include "support/registered_test.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_button.h"
#include "widgets/controls/default_switch_button_single.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/input_field.h"
#include "widgets/foundation/animated_keyed_list.h"
#include "widgets/foundation/page_layout/page_layout.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

// The cart page's lines and controls: kept as the cart changes, made only in view, built
// on a hidden tab, and keeping their texts and the keys.
class TestCartPageLines : public CartPagesFixture {
    Q_OBJECT

private Q_SLOTS:
    void keptLineKeepsItsCardAndTypedComment();
    void pageOnAHiddenTabIsBuiltWhenShown();
    void manyLinesMakeCardsOnlyInView();
    void deliveryDateButtonKeepsOneLine_data();
    void deliveryDateButtonKeepsOneLine();
    void requiredMarkStaysWithItsWord();
    void switchKeepsTheFocusWhenClicked();
};

void TestCartPageLines::keptLineKeepsItsCardAndTypedComment()
{
    const CartEntry line = cartSpecialGasLine();
    f->cart->addEntry(line);
    QTRY_VERIFY(cartPage->findChild<CartTypeSwitchButton *>());
    cartPage->findChild<CartTypeSwitchButton *>()->click();
    QTRY_COMPARE(cartPage->cartType(), CartType::labLine);
    AnimatedKeyedList *lines = nullptr;
    QTRY_VERIFY((lines = cartPage->body()->entryList()) && lines->rowWidget(line.id));
    QPointer<CartEntryCard> card = qobject_cast<CartEntryCard *>(lines->rowWidget(line.id));
    QVERIFY(card && card->commentRow());
    InputField *comment = card->commentRow()->field();
    comment->setFocus();
    QTRY_VERIFY(comment->hasFocus());
    QTest::keyClicks(comment, QStringLiteral("ring twice"));

    // A new cart state: another line enters before the kept one is given a new quantity.
    CartEntry other = cartSpecialGasLine();
    other.product.materialNumber = QStringLiteral("89551234");
    other.product.sgUnique = QStringLiteral("SG9");
    other.id = CartEntry::makeId(other.product.materialNumber, other.product.sgUnique);
    QSignalSpy inserted(cartPage->body()->entryModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(cartPage->body()->entryModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(cartPage->body()->entryModel(), &QAbstractItemModel::modelReset);
    f->cart->addEntry(other);
    QTRY_VERIFY(lines->rowWidget(other.id));
    // The new line is one insertion; the line that stayed unchanged is left alone.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(f->cart->adjust(line, 5));
    QTRY_VERIFY(!card || card->amountRow()->amount() == 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);
    QVERIFY2(card, "the kept line's card was made anew");

    QCOMPARE(lines->rowWidget(line.id), card.data());
    QVERIFY(comment->hasFocus());
    QCOMPARE(comment->text(), QStringLiteral("ring twice"));
    // Typing alone still commits nothing.
    QCOMPARE(f->cart->state().labLineEntries.first().comment, std::nullopt);

    // Removing the other line leaves the kept one as it was.
    QVERIFY(f->cart->adjust(other, 0));
    QTRY_VERIFY(!lines->rowWidget(other.id));
    QCOMPARE(lines->rowWidget(line.id), card.data());
    QVERIFY(comment->hasFocus());
}

void TestCartPageLines::pageOnAHiddenTabIsBuiltWhenShown()
{
    // A page on a tab not opened yet makes no widgets while the cart changes; shown, it
    // has them at once, with the cart as it is then, before its first paint.
    QStackedWidget tabs;
    tabs.addWidget(new QWidget);
    auto *page = new CartPage(*container);
    tabs.addWidget(new PageLayout(page));
    tabs.resize(1300, 900);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    const CartEntry line = cartStandardLine();
    f->cart->addEntry(line);
    QCoreApplication::processEvents();
    QVERIFY(page->body() == nullptr);

    tabs.setCurrentIndex(1);
    QVERIFY(page->body() != nullptr);
    QVERIFY(page->body()->isVisible());
    QTRY_VERIFY(page->body()->entryList() && page->body()->entryList()->rowWidget(line.id));
}

void TestCartPageLines::manyLinesMakeCardsOnlyInView()
{
    QStringList ids;
    for (int i = 0; i < 2000; ++i) {
        CartEntry e = cartStandardLine();
        e.product.materialNumber = QString::number(100000000 + i);
        e.id = CartEntry::makeId(e.product.materialNumber, std::nullopt);
        ids.append(e.id);
        f->cart->addEntry(e);
    }
    AnimatedKeyedList *lines = nullptr;
    QTRY_VERIFY((lines = cartPage->body()->entryList()) && lines->rowWidget(ids.first()));
    QVERIFY(lines->realisedCount() < 30);
    QVERIFY(!lines->rowWidget(ids.at(100)));
    QCOMPARE(lines->shownRowCount(), 2000);

    // The page scrolls over every line; scrolling makes the cards that come into view.
    auto *scroll = cartPage->body()->findChild<QScrollArea *>(QStringLiteral("cartScroll"));
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 1000 * lines->rowExtent(ids.first()));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    QTRY_VERIFY(!lines->rowWidget(ids.first()));
    const auto shown = std::count_if(ids.cbegin() + 900, ids.cbegin() + 1100,
                                     [lines](const QString &id) { return lines->rowWidget(id) != nullptr; });
    QVERIFY(shown > 0);
    QVERIFY(lines->realisedCount() < 30);
}

void TestCartPageLines::deliveryDateButtonKeepsOneLine_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    // The Belgian label is the longest; the side column at 900 is the narrowest.
    QTest::newRow("French at 900") << u"fr_BE"_s << 900 << true;
    QTest::newRow("German at 900") << u"de_AT"_s << 900 << false;
    QTest::newRow("English at 1300") << u"en"_s << 1300 << false;
}

// The kit's coloured button: where the card is too narrow for the label, the label is cut
// on its one line and the button keeps its height and stays inside the card.
void TestCartPageLines::deliveryDateButtonKeepsOneLine()
{
    QFETCH(QString, locale);
    QFETCH(int, width);
    QFETCH(bool, cut);
    S::load(locale);
    const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
    fillReorder();
    QWidget window;
    QVERIFY(showPageIn(window, width));
    CartPage *page = cartPage;
    const auto shownButton = [page]() -> ColoredSvgAssetButton * {
        for (auto *b : page->findChildren<ColoredSvgAssetButton *>(u"cartDeliveryDateButton"_s))
            if (b->isVisibleTo(page) && b->width() > 0)
                return b;
        return nullptr;
    };
    QTRY_VERIFY(shownButton());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    ColoredSvgAssetButton *date = shownButton();
    QCOMPARE(date->label(), S::cart_deliveryDate_button());
    QCOMPARE(date->backgroundColor(), currentTheme().colorScheme.primary);
    QCOMPARE(date->foregroundColor(), currentTheme().colorScheme.onPrimary);
    QVERIFY(date->minimumSizeHint().width() < date->sizeHint().width());
    QTRY_COMPARE(date->height(), date->sizeHint().height());
    QVERIFY(date->parentWidget()->rect().contains(date->geometry()));
    QCOMPARE(date->width() < date->sizeHint().width(), cut);
    if (cut) {
        QVERIFY2(date->shownLabel().endsWith(u'…'), qPrintable(date->shownLabel()));
        QVERIFY(date->shownLabel().size() < date->label().size());
    } else {
        QCOMPARE(date->shownLabel(), date->label());
    }
}

// Where a title just fits without its star, the star goes to the next line with the last
// word, not alone.
void TestCartPageLines::requiredMarkStaysWithItsWord()
{
    f->cart->addEntry(cartStandardLine());
    QTRY_VERIFY(cartPage->findChild<QWidget *>(u"cartReferenceCard"_s));
    const auto *title = cartPage->findChild<QWidget *>(u"cartReferenceCard"_s)->findChild<ElidedLabel *>();
    QVERIFY(title);
    const QString text = title->text();
    QVERIFY(text.endsWith(u'*'));
    const qreal withoutStar = ElidedLabel::measure(text.chopped(2), title->textFont(), 0, 1e6).width();
    const QStringList lines = ElidedLabel::lines(text, title->textFont(), 0, withoutStar + 1);
    QVERIFY2(lines.size() == 2 && lines.last().trimmed() != u"*"_s, qPrintable(lines.join(u'|')));
}

// A click on the other half rebuilds the parts around the switch: the focus goes to the new
// switch, not down the chain to whatever control followed the old parts.
void TestCartPageLines::switchKeepsTheFocusWhenClicked()
{
    f->cart->addEntry(cartStandardLine());
    f->cart->addEntry(cartSpecialGasLine());
    const auto shownSwitch = [this]() -> CartTypeSwitchButton * {
        for (CartTypeSwitchButton *b : cartPage->findChildren<CartTypeSwitchButton *>())
            if (b->isVisibleTo(cartPage) && b->height() > 0)
                return b;
        return nullptr;
    };
    for (const CartType half : {CartType::labLine, CartType::normal}) {
        QTRY_VERIFY(shownSwitch());
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        QPointer<CartTypeSwitchButton> clicked = shownSwitch();
        QVERIFY(clicked);
        QWidget *other =
            half == CartType::labLine ? static_cast<QWidget *>(clicked->rightHalf()) : clicked->leftHalf();
        QTest::mouseClick(clicked, Qt::LeftButton, {}, other->geometry().center());
        QTRY_COMPARE(cartPage->cartType(), half);
        QCoreApplication::processEvents();
        auto *focus = qobject_cast<CartTypeSwitchButton *>(QApplication::focusWidget());
        QVERIFY2(focus, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                    : "no widget");
        // The switch stays and shows the other half.
        QCOMPARE(focus, clicked.data());
        QVERIFY(focus->isVisible());
        QVERIFY(
            focus->shownSide()
            == (half == CartType::labLine ? SwitchButtonActiveSide::right : SwitchButtonActiveSide::left));
    }
}

KESTRIO_TEST_MAIN(TestCartPageLines)
#include "tst_cart_page_lines.moc"
