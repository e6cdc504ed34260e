/*
 * Tests the product information card at two levels. ProductCardParts::of decides from a
 * FullInfoProduct and the laboratory-user flag which rows, documents and order button apply.
 * ProductInformationCard is the widget built in a ProviderContainer. cardProduct() makes one
 * filled product, normal or special gas, and each test clears or changes fields to reach its case.
 * Widget tests check layout across locales and widths, the values handed to onShowPdf, onOrder and
 * onBottleStatusChanged, and that the status drop-down shows the product's status rather than the
 * user's pick. The last test maps a bare DeliveryElement through RepoProduct and FullProduct to a
 * FullInfoProduct.
 */
#include "l10n/s.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/model/product_card_parts.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/pdf_button.h"
#include "product_information/widgets/product_extra_information_widget.h"
#include "product_information/widgets/product_information_card.h"
#include "product_information/widgets/product_information_card_header.h"
#include "repo/model/full_product.h"
#include "repo/model/repo_product.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/amount_drop_down.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/line_divider.h"
#include "widgets/foundation/animation_settings.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

using namespace kestrio;

namespace {

// Only material number, material name, isSpecialGas and sgUnique depend on special; every other
// field is the same. The dates carry a zero-width space after the second dash, in the form
// fullProductToFullInfoProduct yields (checked in mappingFillsTextsForMissingNames).
FullInfoProduct cardProduct(bool special)
{
    FullInfoProduct p;
    p.cylinderNumber = QStringLiteral("D740206");
    p.materialNumber = special ? QStringLiteral("189121234") : QStringLiteral("102532101");
    p.materialName = special ? QStringLiteral("Calibration mix") : QStringLiteral("Helium 4.6");
    p.deliveryDate = QStringLiteral("01-01\u200B-2024");
    p.isSpecialGas = special;
    p.lablineMixtureName = QStringLiteral("CO2 in N2");
    p.productionDate = QStringLiteral("01-12\u200B-2023");
    p.expirationDate = QStringLiteral("01-12\u200B-2025");
    p.cylinderValve = QStringLiteral("DIN 477 No. 1");
    p.deliverNoteNumber = QStringLiteral("N1");
    p.orderNumber = QStringLiteral("O1");
    p.shipTo = QStringLiteral("4711");
    p.barCode = QStringLiteral("54258781");
    p.sgUnique = special ? std::optional<QString>(QStringLiteral("SG1")) : std::nullopt;
    p.safetyDataSheetUrl = QStringLiteral("https://docs.example/sds");
    p.productDataSheetUrl = QStringLiteral("https://docs.example/pds");
    p.certificateOfAnalysisUrl = QStringLiteral("https://docs.example/coa");
    p.uniqueOrderID = QStringLiteral("54258781_D740206_20240101");
    return p;
}

using Kinds = QList<ProductDocumentKind>;

// Keeps the document kinds in button order, so comparing lists also checks their order.
Kinds kindsOf(const ProductCardParts &parts)
{
    Kinds kinds;
    for (const ProductDocumentButton &b : parts.documents)
        kinds.append(b.kind);
    return kinds;
}

} // namespace

class TestProductInformationCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Animations are turned off, and fonts and theme are set before any widget is made, so the
    // layout tests measure with the program's own fonts.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AnimationSettings::setEnabled(false);
        registerApplicationFonts();
        test::applyProgramTheme();
    }

    // Expected results by case. A normal product shows the safety and product data sheets whatever
    // the role. A special gas without the laboratory role shows only the safety sheet. With the
    // role it gets the safety sheet, certificate of analysis and calibration certificate plus the
    // lab rows. A special gas always makes the order button a request rather than a reorder.
    void visibilityByRoleAndSpecialGas_data()
    {
        QTest::addColumn<bool>("special");
        QTest::addColumn<bool>("qelvo");
        QTest::addColumn<bool>("labRows");
        QTest::addColumn<Kinds>("documents");
        QTest::addColumn<bool>("request");

        using K = ProductDocumentKind;
        QTest::newRow("normal product")
            << false << false << false << Kinds{K::safetyDataSheet, K::productDataSheet} << false;
        QTest::newRow("normal product, laboratory user")
            << false << true << false << Kinds{K::safetyDataSheet, K::productDataSheet} << false;
        QTest::newRow("special gas, no laboratory role")
            << true << false << false << Kinds{K::safetyDataSheet} << true;
        QTest::newRow("special gas, laboratory user")
            << true << true << true
            << Kinds{K::safetyDataSheet, K::certificateOfAnalysis, K::calibrationCertificate} << true;
    }

    void visibilityByRoleAndSpecialGas()
    {
        QFETCH(bool, special);
        QFETCH(bool, qelvo);
        QFETCH(bool, labRows);
        QFETCH(Kinds, documents);
        QFETCH(bool, request);

        // The parts are checked on their own first, then the same case is built as a card to see
        // that the widget follows them.
        const ProductCardParts parts = ProductCardParts::of(cardProduct(special), qelvo);
        QCOMPARE(parts.showMixtureName, labRows);
        QCOMPARE(parts.showProductionDate, labRows);
        QCOMPARE(parts.showExpiryDate, labRows);
        QCOMPARE(!parts.extraRows.isEmpty(), labRows);
        QCOMPARE(kindsOf(parts), documents);
        QCOMPARE(parts.isRequest, request);

        ProviderContainer container;
        ProductInformationCard card(container, {.product = cardProduct(special), .isQelvoUser = qelvo});
        QCOMPARE(card.documentButtons().size(), documents.size());
        QCOMPARE(card.extraBox() != nullptr, labRows);
        QCOMPARE(card.amountRow()->actionButton()->accessibleName(),
                 request ? S::product_getNew_request_button() : S::product_getNew_reorder_button());
        // A divider ends each part from the material number to the remark, none after the
        // status line.
        int dividers = 0;
        // Dividers inside the extra box, the status select and the header are left out, so only
        // those between the card's main parts count. That is 5 with lab rows and 2 without.
        for (LineDivider *line : card.findChildren<LineDivider *>()) {
            const bool inPart = (card.extraBox() && card.extraBox()->isAncestorOf(line))
                                || card.statusSelect()->isAncestorOf(line)
                                || card.header()->isAncestorOf(line);
            dividers += inPart ? 0 : 1;
        }
        QCOMPARE(dividers, labRows ? 5 : 2);
    }

    // With production date, valve and order number removed, the production date row hides while
    // the expiry row stays. The extra rows left are exactly the delivery note, barcode and ship-to
    // rows, in that order.
    void labRowsOnlyWithTheirValues()
    {
        FullInfoProduct p = cardProduct(true);
        p.productionDate.reset();
        p.cylinderValve.reset();
        p.orderNumber.clear();
        const ProductCardParts parts = ProductCardParts::of(p, true);
        QVERIFY(!parts.showProductionDate);
        QVERIFY(parts.showExpiryDate);
        QStringList labels;
        for (const ProductLabelValue &row : parts.extraRows)
            labels.append(row.label);
        QCOMPARE(labels, (QStringList{S::product_deliveryNoteNumber_label(), S::product_barcodeNumber_label(),
                                      S::product_shipToParty_label()}));
    }

    // An absent remark and an empty one both hide the row. The step from a short to a long row
    // lies between 13 and 14 characters.
    void remarkRow_data()
    {
        QTest::addColumn<std::optional<QString>>("remark");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("longRow");
        QTest::newRow("none") << std::optional<QString>() << false << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false << false;
        QTest::newRow("13 characters") << std::optional<QString>(QString(13, u'r')) << true << false;
        QTest::newRow("14 characters") << std::optional<QString>(QString(14, u'r')) << true << true;
    }

    void remarkRow()
    {
        QFETCH(std::optional<QString>, remark);
        QFETCH(bool, shown);
        QFETCH(bool, longRow);
        FullInfoProduct p = cardProduct(false);
        p.remark = remark;
        const ProductCardParts parts = ProductCardParts::of(p, false);
        QCOMPARE(parts.showRemark, shown);
        QCOMPARE(parts.longRemark, longRow);
    }

    // In a card 360 wide the long remark must wrap to two lines, the second cut with an ellipsis
    // (U+2026), and the label must be tall enough for both.
    void longRemarkEndsInAnEllipsisAfterTwoLines()
    {
        FullInfoProduct p = cardProduct(false);
        p.remark = QStringLiteral("Valve sticks when cold; store the cylinder upright in the heated hall "
                                  "and return it with the next delivery, marked for the workshop.");
        ProviderContainer container;
        ProductInformationCard card(container, {.product = p});
        card.resize(360, 1600);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto *value = card.findChild<ElidedLabel *>(QStringLiteral("longValue"));
        QVERIFY(value);
        // ElidedLabel::lines() recomputes the lines from the text, font, line limit and the
        // label's contents width, which gives what the label shows.
        const QStringList shown = ElidedLabel::lines(value->text(), value->textFont(), value->maxLines(),
                                                     value->contentsRect().width());
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.last().endsWith(QChar(0x2026)), qPrintable(shown.last()));
        // Both lines are visible, not clipped by the row.
        QVERIFY(value->height() >= 2 * QFontMetrics(value->textFont()).height());
    }

    // Three locales times three widths times request and reorder give 18 rows, each named by
    // language, order kind and width.
    void orderButtonAndStatusLabelShowTheirWholeTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("special");
        // The card's width: on the product page of a window 480 wide, and in the
        // side column of windows 900 and 1300 wide.
        QTest::addColumn<int>("width");
        const QList<std::pair<QString, QString>> locales{
            {u"en"_s, u"English"_s}, {u"de_AT"_s, u"German"_s}, {u"fr_FR"_s, u"French"_s}};
        for (const auto &[locale, language] : locales) {
            for (const int width : {432, 276, 396}) {
                const QString at = u" "_s + QString::number(width);
                QTest::newRow(qPrintable(language + u" request"_s + at)) << locale << true << width;
                QTest::newRow(qPrintable(language + u" reorder"_s + at)) << locale << false << width;
            }
        }
    }

    void orderButtonAndStatusLabelShowTheirWholeTexts()
    {
        QFETCH(QString, locale);
        QFETCH(bool, special);
        QFETCH(int, width);
        // The scope guard reloads English even when a check returns early, so later tests see
        // English strings.
        S::load(locale);
        const auto backToEnglish = qScopeGuard([] { S::load(u"en"_s); });
        ProviderContainer container;
        ProductInformationCard card(container, {.product = cardProduct(special)});
        card.resize(width, 1600);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // within() maps a widget's rectangle into card coordinates and checks it lies wholly
        // inside the card.
        const auto within = [&card](const QWidget *widget) {
            const QRect at(widget->mapTo(&card, QPoint(0, 0)), widget->size());
            return QRect(0, 0, card.width(), card.height()).contains(at);
        };

        ColoredSvgAssetButton *button = card.amountRow()->actionButton();
        // A button no narrower than its size hint shows its whole label. On failure the message
        // gives the label and both widths.
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(u"%1 shown %2 of %3 wide"_s.arg(button->label())
                                .arg(button->width())
                                .arg(button->sizeHint().width())));
        QVERIFY(within(button));
        QVERIFY(!button->geometry().intersects(card.amountRow()->dropDown()->geometry()));

        ElidedLabel *label = card.statusLabel();
        // The status label must fit its text on one line at its actual width, be at least one line
        // tall, and not overlap the drop-down.
        const QStringList lines =
            ElidedLabel::lines(label->text(), label->textFont(), label->maxLines(), label->width());
        QVERIFY2(lines.size() == 1, qPrintable(lines.join(u'|')));
        QVERIFY(label->height() >= QFontMetrics(label->textFont()).height());
        QVERIFY(within(label));
        QVERIFY(within(card.statusSelect()));
        QVERIFY(!label->geometry().intersects(card.statusSelect()->geometry()));
    }

    // Without a product data sheet the second document button is disabled. Clicking the first
    // hands the safety sheet's url string to onShowPdf.
    void missingDocumentDisablesItsButton()
    {
        FullInfoProduct p = cardProduct(false);
        p.productDataSheetUrl.reset();
        QStringList opened;
        ProviderContainer container;
        ProductInformationCard card(
            container, {.product = p, .onShowPdf = [&opened](const QString &r) { opened.append(r); }});
        QVERIFY(card.documentButtons().at(0)->isEnabled());
        QVERIFY(!card.documentButtons().at(1)->isEnabled());
        card.documentButtons().at(0)->click();
        QCOMPARE(opened, QStringList{QStringLiteral("https://docs.example/sds")});
    }

    void orderHandsOnTheProductAndAmount_data()
    {
        QTest::addColumn<bool>("special");
        QTest::addColumn<bool>("withBarcode");
        QTest::newRow("reorder") << false << true;
        QTest::newRow("request without barcode") << true << false;
    }

    // Clicking the order button passes the product's special flag, name, material, barcode, SG
    // value and amount to onOrder. They are joined with "|" so one string comparison checks them
    // all. The amount is 1 when nothing was chosen. A missing barcode is passed as an empty
    // string, while the header shows "---" in its place.
    void orderHandsOnTheProductAndAmount()
    {
        QFETCH(bool, special);
        QFETCH(bool, withBarcode);
        FullInfoProduct p = cardProduct(special);
        if (!withBarcode)
            p.barCode.reset();
        QStringList calls;
        ProviderContainer container;
        ProductInformationCard card(
            container,
            {.product = p,
             .onOrder = [&calls](bool isSpecial, const QString &name, const QString &material,
                                 const QString &barcode, const std::optional<QString> &sg, int amount) {
                 calls.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(isSpecial)
                                  .arg(name, material, barcode, sg.value_or(QStringLiteral("none")))
                                  .arg(amount));
             }});
        card.amountRow()->actionButton()->click();
        QCOMPARE(calls, QStringList{QStringLiteral("%1|%2|%3|%4|%5|1")
                                        .arg(special)
                                        .arg(p.materialName, p.materialNumber, p.barCode.value_or(QString()),
                                             special ? QStringLiteral("SG1") : QStringLiteral("none"))});
        const QString expected = withBarcode ? *p.barCode : QStringLiteral("---");
        const QList<QLabel *> labels = card.header()->findChildren<QLabel *>();
        const bool shownBarcode = std::any_of(labels.cbegin(), labels.cend(),
                                              [&](const QLabel *l) { return l->text() == expected; });
        QVERIFY(shownBarcode);
    }

    // The drop-down keeps the product's status: a change that fails never
    // shows a status the cylinder does not have.
    void statusChoiceGoesOutButShowsTheProductsStatus()
    {
        // The drop-down starts on index 0, the full status. Neither a Down key nor a wheel step
        // calls the callback or moves the index; hidePopup() closes the popup in case the key
        // opened it. activated(2) sends BottleStatus::empty with the cylinder number, yet the
        // select still shows full, because the product itself has not changed.
        QList<BottleStatus> chosen;
        QString cylinder;
        ProviderContainer container;
        FullInfoProduct p = cardProduct(false);
        p.bottleStatus = BottleStatus::full;
        ProductInformationCard card(
            container, {.product = p, .onBottleStatusChanged = [&](const QString &c, BottleStatus s) {
                            cylinder = c;
                            chosen.append(s);
                        }});
        BottleStatusSelect *select = card.statusSelect();
        QCOMPARE(select->count(), 3);
        QCOMPARE(select->currentIndex(), 0);
        // Neither an arrow key nor the wheel changes a cylinder by itself.
        QTest::keyClick(select, Qt::Key_Down);
        select->hidePopup();
        QWheelEvent wheel(QPointF(10, 10), select->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(select, &wheel);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(select->currentIndex(), 0);
        Q_EMIT select->activated(2);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen.at(0) == BottleStatus::empty);
        QCOMPARE(cylinder, QStringLiteral("D740206"));
        QVERIFY(select->status() == BottleStatus::full);
        QCOMPARE(select->currentIndex(), 0);
    }

    // setDownloading() on the card shows up as the header's downloading state.
    void downloadingShowsTheIndicator()
    {
        ProviderContainer container;
        ProductInformationCard card(container, {.product = cardProduct(false)});
        QVERIFY(!card.header()->isDownloading());
        card.setDownloading(true);
        QVERIFY(card.header()->isDownloading());
    }

    // An element with no material or mixture name maps to empty texts. Its compact delivery date
    // comes out in the card's dash form with the zero-width space. Filling "1" becomes full,
    // SG_UNIQUE becomes sgUnique and the order id is carried through. Without documentation there
    // is no safety sheet url.
    void mappingFillsTextsForMissingNames()
    {
        DeliveryElement e;
        e.materialNumber = QStringLiteral("102532101");
        e.shipTo = QStringLiteral("4711");
        e.deliveryDate = QStringLiteral("20240101");
        e.cylinderNumber = QStringLiteral("D1");
        e.orderNumber = QStringLiteral("O1");
        e.deliverNoteNumber = QStringLiteral("N1");
        e.cylinderFillingStatus = QStringLiteral("1");
        e.SG_UNIQUE = QStringLiteral("SG9");
        const QString id = RepoProduct::generateOrderID(e);
        const FullInfoProduct info = fullProductToFullInfoProduct(
            FullProduct::fromRepoProductAndProductDocumentation(RepoProduct(e, id), std::nullopt));
        QCOMPARE(info.materialName, QString(u""_s));
        QCOMPARE(info.lablineMixtureName, QString(u""_s));
        QCOMPARE(info.deliveryDate, QStringLiteral("01-01\u200B-2024"));
        QVERIFY(info.bottleStatus == BottleStatus::full);
        QCOMPARE(info.sgUnique, std::optional<QString>(QStringLiteral("SG9")));
        QCOMPARE(info.uniqueOrderID, id);
        QCOMPARE(info.safetyDataSheetUrl, std::nullopt);
    }
};

KESTRIO_TEST_MAIN(TestProductInformationCard)
#include "tst_product_information_card.moc"
