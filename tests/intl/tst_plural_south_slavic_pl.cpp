// The cart toast in the Serbian, Bosnian, Croatian, Slovenian and Polish
// catalogues: which text each count gets, through the plural accessor, after
// the locale has been loaded. The exact-count cases (0, 1, and 2 where a
// catalogue has a two text) are taken before any rule; every other count goes
// through the CLDR plural rule of the locale's language.

#include "l10n/s.h"

#include <QStandardPaths>
#include <QtTest>

using kestrio::S;

namespace {

QString toastFor(const QString &locale, qint64 count) {
    S::load(locale);
    return S::toast_amountProductAddedToCart(count);
}

// The text with the count's digits written as "#", so that two counts of the
// same case give the same shape.
QString shapeOf(const QString &locale, qint64 count) {
    return toastFor(locale, count).replace(QString::number(count), QStringLiteral("#"));
}

QString counted(qint64 count, const QString &rest) {
    return QString::number(count) + QLatin1Char(' ') + rest;
}

struct Row {
    const char *locale;
    qint64 count;
    QString expected;
};

QList<Row> fixedTexts() {
    const QString srZero = QStringLiteral("NEMA DODATIH PROIZVODA U KORPU");
    const QString srOne = QStringLiteral("JEDAN PROIZVOD DODAT U KORPU");
    const QString srFew = QStringLiteral("PROIZVODA DODATIH U KORPU");

    const QString enZero = QStringLiteral("NO PRODUCTS ADDED TO CART");
    const QString enOne = QStringLiteral("ONE PRODUCT ADDED TO CART");
    const QString enOther = QStringLiteral("PRODUCTS ADDED TO CART");

    const QString hrZero = QStringLiteral("Nije stavljen nijedan proizvod u košaricu");
    const QString hrOne = QStringLiteral("Jedan proizvod je stavljen u košaricu");

    const QString slZero = QStringLiteral("KOŠARICA JE PRAZNA.");
    const QString slOne = QStringLiteral("V KOŠARICI JE 1 ARTIKEL.");
    const QString slTwo = QStringLiteral("V KOŠARICI STA 2 ARTIKLA.");
    const auto slOther = [](qint64 count) -> QString {
        return QStringLiteral("V KOŠARICI JE ") + counted(count, QStringLiteral("ARTIKLOV."));
    };

    const QString plZero = QStringLiteral("0 PRODUKTÓW DODANYCH DO KOSZYKA");
    const QString plOne = QStringLiteral("1 PRODUKT DODANY DO KOSZYKA");
    const QString plFew = QStringLiteral("KILKA PRODUKTÓW DODANYCH DO KOSZYKA");
    const QString plMany = QStringLiteral("WIELE PRODUKTÓW DODANYCH DO KOSZYKA");

    QList<Row> rows;
    // Serbian (Serbia): 21 and 101 fall in the one case and show no count;
    // 2, 3 and 22 in the few case. Its other text is checked by shape below.
    for (const qint64 n : {0, 1, 21, 101})
        rows.append({"sr_RS", n, n == 0 ? srZero : srOne});
    for (const qint64 n : {2, 3, 22})
        rows.append({"sr_RS", n, counted(n, srFew)});

    // The sr_Cyrl and Bosnian catalogues carry the English plural texts but
    // the Serbo-Croatian rule: 21 and 101 show the one text without a count.
    for (const char *locale : {"sr_Cyrl", "bs"}) {
        for (const qint64 n : {0, 1, 2, 3, 5, 11, 21, 22, 101}) {
            const QString text = n == 0                           ? enZero
                                 : (n % 10 == 1 && n % 100 != 11) ? enOne
                                                                  : counted(n, enOther);
            rows.append({locale, n, text});
        }
    }

    // Croatian: the one text for 1, 21, 31 and 101 alike.
    for (const qint64 n : {0, 1, 21, 31, 101})
        rows.append({"hr", n, n == 0 ? hrZero : hrOne});

    // Slovenian: 101 reaches one and 102 two by the rule, with the fixed
    // digits of those texts; 5 to 100 the other text with the count.
    rows.append({"sl_SI", 0, slZero});
    for (const qint64 n : {1, 101, 201})
        rows.append({"sl_SI", n, slOne});
    for (const qint64 n : {2, 102, 202})
        rows.append({"sl_SI", n, slTwo});
    for (const qint64 n : {5, 11, 21, 22, 100, 105})
        rows.append({"sl_SI", n, slOther(n)});

    // Polish: no whole count shows its digits; teens take many.
    rows.append({"pl", 0, plZero});
    rows.append({"pl", 1, plOne});
    for (const qint64 n : {2, 3, 4, 22, 102, 103, 104})
        rows.append({"pl", n, plFew});
    for (const qint64 n : {5, 11, 12, 13, 14, 21, 101, 112, 113})
        rows.append({"pl", n, plMany});
    return rows;
}

} // namespace

class TestPluralSouthSlavicPl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void toastForCount_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        for (const Row &row : fixedTexts()) {
            QTest::addRow("%s/%lld", row.locale, static_cast<long long>(row.count))
                << QString::fromLatin1(row.locale) << row.count << row.expected;
        }
    }
    void toastForCount() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(toastFor(locale, count), expected);
    }

    // Cases whose wording the catalogue chooses: the text holds the count, has
    // the shape of another count of the same case, and not the shape of a
    // count of a neighbouring case.
    void toastCaseOfCount_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("sameCaseAs");
        QTest::addColumn<qint64>("otherCaseAs");
        const auto row = [](const char *locale, qint64 count, qint64 same, qint64 other) {
            QTest::addRow("%s/%lld", locale, static_cast<long long>(count))
                << QString::fromLatin1(locale) << count << same << other;
        };
        // Serbian (Serbia), other case: 5 to 20 and the teens, against few.
        row("sr_RS", 5, 11, 2);
        row("sr_RS", 11, 5, 22);
        row("sr_RS", 12, 5, 2);
        row("sr_RS", 13, 20, 3);
        row("sr_RS", 114, 5, 104);
        // Croatian, few case: 2 to 4 and 22 to 24, 102 to 104, against other.
        row("hr", 2, 3, 5);
        row("hr", 3, 22, 11);
        row("hr", 22, 102, 12);
        row("hr", 104, 2, 14);
        // Croatian, other case: 5 to 20, the teens, against few.
        row("hr", 5, 11, 2);
        row("hr", 11, 12, 22);
        row("hr", 12, 111, 3);
        row("hr", 111, 5, 102);
        // Slovenian, few case: last two digits 03 or 04, against other.
        row("sl_SI", 3, 4, 5);
        row("sl_SI", 103, 3, 105);
        row("sl_SI", 204, 3, 23);
    }
    void toastCaseOfCount() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(qint64, sameCaseAs);
        QFETCH(qint64, otherCaseAs);
        QVERIFY2(toastFor(locale, count).contains(QString::number(count)),
                 qPrintable(toastFor(locale, count)));
        QCOMPARE(shapeOf(locale, count), shapeOf(locale, sameCaseAs));
        QVERIFY2(shapeOf(locale, count) != shapeOf(locale, otherCaseAs), qPrintable(shapeOf(locale, count)));
    }
};

QTEST_GUILESS_MAIN(TestPluralSouthSlavicPl)
#include "tst_plural_south_slavic_pl.moc"
