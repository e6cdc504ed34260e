/*
 * Checks CylinderDecorationService, which maps a material number to shoulder and body colours
 * through a colour table, and ColorTool::colorFromString, which parses hex colour text. The
 * built-in table is tested row by row, and small hand-written tables probe how body and shoulder
 * numbers are looked up. Broken tables must make the constructor throw std::runtime_error rather
 * than load in part. The product code is taken from characters one to four of the material number,
 * so five characters already give no decoration.
 */
#include "product_information/service/color_tool.h"
#include "product_information/service/cylinder_decoration_service.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

#include <stdexcept>

using namespace kestrio;

namespace {

using Colors = QList<QRgb>;

// Flattens optional colours to QRgb values; nullopt and an empty list both give an empty list,
// which is why the test checks has_value separately.
Colors rgba(const std::optional<QList<QColor>> &colors)
{
    Colors result;
    if (colors) {
        for (const QColor &c : *colors)
            result.append(c.rgba());
    }
    return result;
}

} // namespace

class TestCylinderDecorationService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void builtInTableDecorates_data()
    {
        QTest::addColumn<QString>("materialNumber");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Colors>("shoulders");
        QTest::addColumn<QRgb>("body");

        // Material 102532101 gives product code 0253 (characters one to four), which the built-in
        // table decorates with one shoulder colour and the grey body.
        QTest::newRow("helium") << QStringLiteral("102532101") << true << Colors{0xFF6F4F28}
                                << QRgb(0xFF7D7F7D);
        // 0003 stands in the synthetic-air row before the medical-oxygen row.
        QTest::newRow("first row wins")
            << QStringLiteral("100031234") << true << Colors{0xFF57A639} << QRgb(0xFF7D7F7D);
        // X0018Y has product code 0018 and shows a row with two shoulder colours, expected in the
        // order listed.
        QTest::newRow("medical compressed air, two shoulders")
            << QStringLiteral("X0018Y") << true << Colors{0xFFFFFFFF, 0xFF0A0A0A} << QRgb(0xFF7D7F7D);
        QTest::newRow("oxygen, olive-yellow body")
            << QStringLiteral("100010000") << true << Colors{0xFFFFFFFF} << QRgb(0xFF999950);
        QTest::newRow("acetylene") << QStringLiteral("101530") << true << Colors{0xFF642424}
                                   << QRgb(0xFF7D7F7D);
        QTest::newRow("six characters is long enough")
            << QStringLiteral("106010") << true << Colors{0xFFF8F32B} << QRgb(0xFF7D7F7D);
        // 10601 has five characters, so productFromNumber gives nullopt and both colours stay
        // unset.
        QTest::newRow("five characters: no code") << QStringLiteral("10601") << false << Colors{} << QRgb(0);
        QTest::newRow("empty") << QString() << false << Colors{} << QRgb(0);
        // By the same rule, 89121234 gives code 9121 and 1891234 gives code 8912; neither gets a
        // decoration from the built-in table.
        QTest::newRow("special gas from the start")
            << QStringLiteral("89121234") << false << Colors{} << QRgb(0);
        QTest::newRow("special gas from the second")
            << QStringLiteral("1891234") << false << Colors{} << QRgb(0);
        QTest::newRow("code nobody lists") << QStringLiteral("199991234") << false << Colors{} << QRgb(0);
    }

    void builtInTableDecorates()
    {
        QFETCH(QString, materialNumber);
        QFETCH(bool, known);
        QFETCH(Colors, shoulders);
        QFETCH(QRgb, body);

        // Built once from the built-in table and reused by every row.
        static const CylinderDecorationService service;
        const CylinderDecoration decoration = service.decorationForProduct(materialNumber);
        // In every row here, shoulders and body are present or absent together.
        QCOMPARE(decoration.shoulderColors.has_value(), known);
        QCOMPARE(decoration.bodyColor.has_value(), known);
        QCOMPARE(rgba(decoration.shoulderColors), shoulders);
        if (known)
            QCOMPARE(decoration.bodyColor->rgba(), body);
    }

    void productCodeIsCharactersOneToFour()
    {
        // Characters at index 1 to 4: "102532101" gives "0253", while "12345" is too short to give
        // a code.
        QCOMPARE(CylinderDecorationService::productFromNumber(QStringLiteral("102532101")),
                 std::optional<QString>(QStringLiteral("0253")));
        QCOMPARE(CylinderDecorationService::productFromNumber(QStringLiteral("12345")), std::nullopt);
    }

    void bodyWithoutColoursAndMissingRowsGiveNone()
    {
        // Two body rows share number 0, and only the second has a hex colour. The shoulder table
        // is empty. Gas 0001 uses body 0, and gas 0002 uses body 7, which is not listed.
        const QByteArray table =
            "{\"bodycolor\": [{\"colorname\": \"none\", \"RAL\": [], \"hexcolor\": [], \"number\": 0},"
            "{\"colorname\": \"grey\", \"RAL\": [1], \"hexcolor\": [\"#010203\"], \"number\": 0}],"
            "\"shouldercolor\": [],"
            "\"gas\": [{\"product\": [\"0001\"], \"name\": \"x\", \"gastype\": 0, \"gaskind\": [], "
            "\"color\": 3, \"body\": 0},"
            "{\"product\": [\"0002\"], \"name\": \"y\", \"gastype\": 0, \"gaskind\": [], \"color\": 3, "
            "\"body\": 7}]}";
        const CylinderDecorationService service(table);
        // 100019 has product code 0001. Its body comes from the number-0 row that has a colour.
        // Its shoulder number 3 matches no row, which gives an empty list rather than none.
        const CylinderDecoration first = service.decorationForProduct(QStringLiteral("100019"));
        QCOMPARE(first.bodyColor->rgba(), QRgb(0xFF010203));
        QVERIFY(first.shoulderColors && first.shoulderColors->isEmpty());
        // 100029 has code 0002, whose body 7 is missing, so bodyColor is none.
        QCOMPARE(service.decorationForProduct(QStringLiteral("100029")).bodyColor, std::nullopt);
    }

    void brokenTableFailsWhole_data()
    {
        QTest::addColumn<QByteArray>("table");
        // The four ways a table breaks here: unparsable JSON, no gas key, a number given as a
        // string, and a five-digit hex colour.
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("missing key") << QByteArray("{\"bodycolor\": [], \"shouldercolor\": []}");
        QTest::newRow("number as text") << QByteArray("{\"bodycolor\": [{\"colorname\": \"a\", \"RAL\": [1], "
                                                      "\"hexcolor\": [\"#000000\"], \"number\": \"0\"}],"
                                                      "\"shouldercolor\": [], \"gas\": []}");
        QTest::newRow("bad colour") << QByteArray("{\"bodycolor\": [{\"colorname\": \"a\", \"RAL\": [1], "
                                                  "\"hexcolor\": [\"#00000\"], \"number\": 0}],"
                                                  "\"shouldercolor\": [], \"gas\": []}");
    }

    void brokenTableFailsWhole()
    {
        QFETCH(QByteArray, table);
        // The braces construct the service inside the macro; any one broken field must make it
        // throw.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, CylinderDecorationService{table});
    }

    void colorFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QRgb>("color");
        // With three digits, each digit is doubled: #ABC gives AA, BB, CC with opaque alpha.
        QTest::newRow("three digits") << QStringLiteral("#ABC") << true << QRgb(0xFFAABBCC);
        // With four or eight digits, the leading digits are alpha: #1234 gives alpha 11, then 22,
        // 33, 44.
        QTest::newRow("four digits carry alpha") << QStringLiteral("#1234") << true << QRgb(0x11223344);
        QTest::newRow("six digits") << QStringLiteral("#7D7F7D") << true << QRgb(0xFF7D7F7D);
        // The leading hash is optional.
        QTest::newRow("eight digits, no hash") << QStringLiteral("80FF0000") << true << QRgb(0x80FF0000);
        QTest::newRow("lower case") << QStringLiteral("#7d7f7d") << true << QRgb(0xFF7D7F7D);
        QTest::newRow("seven digits") << QStringLiteral("#FFFFFFF") << false << QRgb(0);
        QTest::newRow("not hexadecimal") << QStringLiteral("xyz") << false << QRgb(0);
        QTest::newRow("empty") << QString() << false << QRgb(0);
        QTest::newRow("sign is no digit") << QStringLiteral("#-12") << false << QRgb(0);
    }

    void colorFromString()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QRgb, color);
        if (valid) {
            QCOMPARE(ColorTool::colorFromString(text).rgba(), color);
            return;
        }
        // Invalid text must throw std::invalid_argument whose message is "Invalid color: "
        // followed by the text as given, for example "Invalid color: xyz".
        try {
            (void)ColorTool::colorFromString(text);
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Invalid color: ") + text);
        }
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestCylinderDecorationService)
#include "tst_cylinder_decoration_service.moc"
