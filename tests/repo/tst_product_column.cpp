/*
 * Tests SimpleProductColumn::lines, which turns a SimpleProduct into display lines, some of them
 * labelled, for normal and lab-line products, in full or compact form and optionally highlighted.
 * texts flattens each line to its text, or label=text, so expected rows read as plain strings.
 * Further tests check that highlighted lines use white text and labels, and that a built column
 * shows outside text as plain text without interpreting markup.
 */
#include "common/product_display/widgets/simple_product_column.h"
#include "support/registered_test.h"

#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

namespace {

SimpleProduct columnProduct(SimpleProductType type)
{
    SimpleProduct p;
    p.type = type;
    p.materialName = QStringLiteral("Argon 4.6");
    p.materialNumber = QStringLiteral("102532101");
    p.cylinderNumber = QStringLiteral("D1");
    // The date contains a zero-width space, and the expected strings repeat it so they match
    // character for character.
    p.deliveryDate = QStringLiteral("05-01\u200B-2023");
    p.barcode = QStringLiteral("54258781");
    return p;
}

QStringList texts(const QList<SimpleProductColumn::Line> &lines)
{
    QStringList result;
    for (const auto &line : lines)
        result.append(line.isLabelled() ? line.label % u'=' % line.text : line.text);
    return result;
}

} // namespace

class TestProductColumn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void lines_data();
    void lines();
    void highlightedLinesAreWhite();
    void outsideTextIsPlain();
};

// A normal product shows name and number, then barcode and delivery date as labelled lines;
// compact keeps only name and number. A lab-line product puts composition, name and remark before
// the number and adds production and expiry dates; compact keeps only the composition.
void TestProductColumn::lines_data()
{
    QTest::addColumn<SimpleProduct>("product");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QStringList>("expected");

    const SimpleProduct normal = columnProduct(SimpleProductType::normal);
    QTest::newRow("normal") << normal << false
                            << QStringList{u"Argon 4.6"_s, u"102532101"_s, u"Barcode Number=54258781"_s,
                                           QStringLiteral("Delivery Date=05-01\u200B-2023")};
    QTest::newRow("normal, compact") << normal << true << QStringList{u"Argon 4.6"_s, u"102532101"_s};
    SimpleProduct emptyRemark = normal;
    // An empty remark adds no line, and without a barcode its labelled line disappears.
    emptyRemark.remark = QString();
    emptyRemark.barcode.reset();
    QTest::newRow("empty remark, no barcode")
        << emptyRemark << false
        << QStringList{u"Argon 4.6"_s, u"102532101"_s, QStringLiteral("Delivery Date=05-01\u200B-2023")};
    SimpleProduct remark = normal;
    remark.remark = QStringLiteral("Valve checked");
    QTest::newRow("remark, compact hides it")
        << remark << true << QStringList{u"Argon 4.6"_s, u"102532101"_s};

    SimpleProduct lab = columnProduct(SimpleProductType::labLine);
    lab.composition = QStringLiteral("5 % CO2 in N2");
    lab.remark = QStringLiteral("Valve checked");
    lab.productionDate = QStringLiteral("01-12\u200B-2022");
    lab.expirationDate = QStringLiteral("01-12\u200B-2024");
    QTest::newRow("special gas") << lab << false
                                 << QStringList{u"5 % CO2 in N2"_s,
                                                u"Argon 4.6"_s,
                                                u"Valve checked"_s,
                                                u"102532101"_s,
                                                u"Barcode Number=54258781"_s,
                                                QStringLiteral("Delivery Date=05-01\u200B-2023"),
                                                QStringLiteral("Production Date=01-12\u200B-2022"),
                                                QStringLiteral("Expiry Date=01-12\u200B-2024")};
    QTest::newRow("special gas, compact") << lab << true << QStringList{u"5 % CO2 in N2"_s};
    SimpleProduct emptyComposition = lab;
    emptyComposition.composition = QString();
    // An empty composition still gives one empty line, while an unset one gives none.
    QTest::newRow("special gas, compact, empty composition")
        << emptyComposition << true << QStringList{u""_s};
    SimpleProduct noComposition = lab;
    noComposition.composition.reset();
    QTest::newRow("special gas, compact, no composition") << noComposition << true << QStringList{};
}

void TestProductColumn::lines()
{
    QFETCH(SimpleProduct, product);
    QFETCH(bool, compact);
    QFETCH(QStringList, expected);
    // The third argument is false here; the highlighted case is tested separately below.
    QCOMPARE(texts(SimpleProductColumn::lines(product, compact, false)), expected);
    const auto remarks = SimpleProductColumn::lines(product, compact, false);
    for (const auto &line : remarks)
        QCOMPARE(line.elide, product.remark && line.text == *product.remark && !line.isLabelled());
}

void TestProductColumn::highlightedLinesAreWhite()
{
    SimpleProduct lab = columnProduct(SimpleProductType::labLine);
    lab.composition = QStringLiteral("Mix");
    // With the third argument true, every line's text, and label where present, must be white.
    for (const auto &line : SimpleProductColumn::lines(lab, false, true)) {
        QCOMPARE(line.textStyle.color, QColor(Qt::white));
        if (line.isLabelled())
            QCOMPARE(line.labelStyle.color, QColor(Qt::white));
    }
    // Without it, the first line is not white.
    QVERIFY(SimpleProductColumn::lines(lab, false, false).first().textStyle.color != QColor(Qt::white));
}

void TestProductColumn::outsideTextIsPlain()
{
    SimpleProduct p = columnProduct(SimpleProductType::normal);
    p.materialName = QStringLiteral("<b>Argon</b>");
    SimpleProductColumn column(p, true, false);
    const auto labels = column.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    // Markup in the material name stays literal because the label uses plain text format.
    QCOMPARE(labels.first()->textFormat(), Qt::PlainText);
    QCOMPARE(labels.first()->text(), QStringLiteral("<b>Argon</b>"));
}

KESTRIO_TEST_MAIN(TestProductColumn)
#include "tst_product_column.moc"
