// The cart toast in the Portuguese, Spanish, Romanian, Bulgarian, Czech and
// Slovak catalogues: which text each count gets, through the plural accessor,
// after the locale has been loaded.

#include "l10n/s.h"

#include <QStandardPaths>
#include <QtTest>

using kestrio::S;

namespace {

// How a catalogue's few case (2, 3 and 4 under the Czech and Slovak rules) is
// checked.
enum class FewCase {
    None,       // no few text: those counts take the other text
    Fixed,      // a fixed text, compared exactly
    WithCount,  // a text of its own that holds the count
};

struct ToastForms {
    const char *locale;
    QString zero;
    QString one;
    FewCase fewCase;
    QString few;
    // The other text is prefix + the count's decimal digits + suffix, or just
    // the prefix when the text holds no count.
    QString otherPrefix;
    QString otherSuffix;
    bool otherHoldsCount;
};

QList<ToastForms> toastForms() {
    const QString enZero = QStringLiteral("NO PRODUCTS ADDED TO CART");
    const QString enOne = QStringLiteral("ONE PRODUCT ADDED TO CART");
    const QString enOther = QStringLiteral(" PRODUCTS ADDED TO CART");
    return {
        {"pt", QStringLiteral("NENHUM ITEM FOI ADICIONADO AO SEU CARRINHO"),
         QStringLiteral("UM PRODUTO FOI ADICIONADO AO SEU CARRINHO"), FewCase::None, QString(),
         QStringLiteral("SE HAN AÑADIDO "), QStringLiteral(" PRODUTOS AO CARRINHO"), true},
        {"es", QStringLiteral("NO SE HAN AÑADIDO PRODUCTOS AL CARRITO"),
         QStringLiteral("SE HA AÑADIDO UN PRODUCTO AL CARRITO"), FewCase::None, QString(),
         QStringLiteral("SE HAN AÑADIDO "), QStringLiteral(" PRODUCTOS AL CARRITO"), true},
        // Romanian and Bulgarian keep the English texts.
        {"ro", enZero, enOne, FewCase::None, QString(), QString(), enOther, true},
        {"bg", enZero, enOne, FewCase::None, QString(), QString(), enOther, true},
        // No Czech text holds the count; the few text ends with a space.
        {"cs", QStringLiteral("ŽÁDNÝ PRODUKT NEBYL PŘIDÁN"), QStringLiteral("JEDEN PRODUKT BYL PŘIDÁN"),
         FewCase::Fixed, QStringLiteral("NĚKOLIK PRODUKTŮ BYLO PŘIDÁNO "),
         QStringLiteral("PRDUKTŮ BYLO PŘIDÁNO"), QString(), false},
        {"sk", QStringLiteral("DO KOŠÍKA NEBOLI PRIDANÉ ŽIADNE PRODUKTY"),
         QStringLiteral("JEDEN PRODUKT PRIDANÝ DO KOŠÍKA"), FewCase::WithCount, QString(),
         QString(), QStringLiteral(" PRODUKTY PRIDANÉ DO KOŠÍKA"), true},
    };
}

QString otherText(const ToastForms &forms, qint64 count) {
    if (!forms.otherHoldsCount)
        return forms.otherPrefix;
    return forms.otherPrefix + QString::number(count) + forms.otherSuffix;
}

// The Czech and Slovak rules put the whole counts 2 to 4 in their few case.
bool isFewCount(const ToastForms &forms, qint64 count) {
    return forms.fewCase != FewCase::None && count >= 2 && count <= 4;
}

void addRows(const QList<qint64> &counts) {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("fewCase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("other");
    for (const ToastForms &forms : toastForms()) {
        for (const qint64 count : counts) {
            QString expected;
            FewCase fewCase = FewCase::None;
            if (count == 0) {
                expected = forms.zero;
            } else if (count == 1) {
                expected = forms.one;
            } else if (isFewCount(forms, count)) {
                fewCase = forms.fewCase;
                expected = forms.few;
            } else {
                expected = otherText(forms, count);
            }
            QTest::addRow("%s/%lld", forms.locale, static_cast<long long>(count))
                << QString::fromLatin1(forms.locale) << count << static_cast<int>(fewCase) << expected
                << otherText(forms, count);
        }
    }
}

} // namespace

class TestPluralRomanceBgCsSk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // 0 and 1 take the exact-count texts although the Portuguese rule puts 0
    // in its one case and the Romanian rule in its few case; 2 has no text of
    // its own anywhere; 2 and 3 reach the Czech and Slovak few texts; the
    // Romanian few counts (2 to 19, 101) fall back to the other text.
    void toastForCount_data() { addRows({0, 1, 2, 3, 5, 11, 21, 22, 101}); }
    void toastForCount() { checkToast(); }

    // 4 is still few in Czech and Slovak; 119 is few and 120 other under the
    // Romanian rule, both showing the other text; whole millions, which the
    // Portuguese and Spanish rules put in their many case, show the other text
    // since no many text is given; the digits are never grouped.
    void toastForFurtherCount_data() { addRows({4, 119, 120, 1000, 1000000, 2000000}); }
    void toastForFurtherCount() { checkToast(); }

private:
    void checkToast() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(int, fewCase);
        QFETCH(QString, expected);
        QFETCH(QString, other);
        S::load(locale);
        const QString text = S::toast_amountProductAddedToCart(count);
        if (static_cast<FewCase>(fewCase) == FewCase::WithCount) {
            QVERIFY2(text.contains(QString::number(count)), qPrintable(text));
            QVERIFY2(text != other, qPrintable(text));
            QCOMPARE(text, text.trimmed());
            return;
        }
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestPluralRomanceBgCsSk)
#include "tst_plural_romance_bg_cs_sk.moc"
