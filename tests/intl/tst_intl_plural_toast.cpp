// The cart toast in the German, French, Portuguese, Spanish, Romanian,
// Bulgarian, Czech, Slovak, Serbian, Bosnian, Croatian, Slovenian and Polish
// catalogues: which text each count gets, through the plural accessor, after
// the locale has been loaded. The exact-count cases (0, 1, and 2 where a
// catalogue has a two text) are taken before any rule; every other count goes
// through the CLDR plural rule of the locale's language. Counts are written
// without group separators.

#include "l10n/s.h"
#include "support/registered_test.h"

#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <initializer_list>

using kestrio::S;

namespace {

QString counted(qint64 count, const QString &rest)
{
    return QString::number(count) + QLatin1Char(' ') + rest;
}

// Adds one row per count, each count once per locale.
class Rows {
public:
    void add(const char *locale, std::initializer_list<qint64> counts,
             const std::function<QString(qint64)> &text)
    {
        for (const qint64 count : counts) {
            const QString key = QString::fromLatin1(locale) + u'/' + QString::number(count);
            if (m_seen.contains(key))
                continue;
            m_seen.insert(key);
            QTest::addRow("%s/%lld", locale, static_cast<long long>(count))
                << QString::fromLatin1(locale) << count << text(count);
        }
    }
    void add(const char *locale, std::initializer_list<qint64> counts, const QString &text)
    {
        add(locale, counts, [&text](qint64) { return text; });
    }

private:
    QSet<QString> m_seen;
};

void germanAndFrench(Rows &rows)
{
    // 0 and 1 take the exact-count texts (for French the plural rule would put
    // 0 in its one case); 2 has no text of its own; 21, 22 and 101 go to the
    // German and French rules, which give other; whole millions, which the
    // French rule puts in its many case, show the other text since no many
    // text is given.
    const std::initializer_list<qint64> counts = {2, 3, 5, 11, 21, 22, 101, 1000, 12345, 1000000, 2000000};
    for (const char *locale : {"de_DE", "de_AT", "de_CH"}) {
        rows.add(locale, {0}, QStringLiteral("Keine Produkte hinzugefügt"));
        rows.add(locale, {1}, QStringLiteral("Ein Produkt hinzugefügt"));
        for (const qint64 n : counts)
            rows.add(locale, {n}, QString::number(n) + QStringLiteral(" Produkte hinzugefügt"));
    }
    for (const char *locale : {"fr_FR", "fr_BE", "fr_CH"}) {
        // The Swiss French toast begins with a line break in every case.
        const QString start = qstrcmp(locale, "fr_CH") == 0 ? QStringLiteral("\n") : QString();
        rows.add(locale, {0}, start + QStringLiteral("Aucun article dans le panier"));
        rows.add(locale, {1}, start + QStringLiteral("1 article dans le panier"));
        for (const qint64 n : counts)
            rows.add(locale, {n}, start + QString::number(n) + QStringLiteral(" articles dans le panier"));
    }
}

void romanceBulgarianCzechSlovak(Rows &rows)
{
    // 0 and 1 take the exact-count texts although the Portuguese rule puts 0
    // in its one case and the Romanian rule in its few case; the Romanian few
    // counts (2 to 19, 101, 119) fall back to the other text, as do whole
    // millions, which the Portuguese and Spanish rules put in their many case.
    const std::initializer_list<qint64> counts = {2,   3,   4,   5,    11,      21,     22,
                                                  101, 119, 120, 1000, 1000000, 2000000};
    rows.add("pt", {0}, QStringLiteral("NENHUM ITEM FOI ADICIONADO AO SEU CARRINHO"));
    rows.add("pt", {1}, QStringLiteral("UM PRODUTO FOI ADICIONADO AO SEU CARRINHO"));
    for (const qint64 n : counts)
        rows.add("pt", {n},
                 QStringLiteral("SE HAN AÑADIDO ") + QString::number(n)
                     + QStringLiteral(" PRODUTOS AO CARRINHO"));
    rows.add("es", {0}, QStringLiteral("NO SE HAN AÑADIDO PRODUCTOS AL CARRITO"));
    rows.add("es", {1}, QStringLiteral("SE HA AÑADIDO UN PRODUCTO AL CARRITO"));
    for (const qint64 n : counts)
        rows.add("es", {n},
                 QStringLiteral("SE HAN AÑADIDO ") + QString::number(n)
                     + QStringLiteral(" PRODUCTOS AL CARRITO"));
    // Romanian and Bulgarian keep the English texts.
    for (const char *locale : {"ro", "bg"}) {
        rows.add(locale, {0}, QStringLiteral("NO PRODUCTS ADDED TO CART"));
        rows.add(locale, {1}, QStringLiteral("ONE PRODUCT ADDED TO CART"));
        for (const qint64 n : counts)
            rows.add(locale, {n}, counted(n, QStringLiteral("PRODUCTS ADDED TO CART")));
    }
    // The Czech and Slovak rules put 2 to 4 in their few case. No Czech text
    // holds the count, and its few text ends with a space.
    rows.add("cs", {0}, QStringLiteral("ŽÁDNÝ PRODUKT NEBYL PŘIDÁN"));
    rows.add("cs", {1}, QStringLiteral("JEDEN PRODUKT BYL PŘIDÁN"));
    rows.add("cs", {2, 3, 4}, QStringLiteral("NĚKOLIK PRODUKTŮ BYLO PŘIDÁNO "));
    rows.add("cs", counts, QStringLiteral("PRDUKTŮ BYLO PŘIDÁNO"));
    rows.add("sk", {0}, QStringLiteral("DO KOŠÍKA NEBOLI PRIDANÉ ŽIADNE PRODUKTY"));
    rows.add("sk", {1}, QStringLiteral("JEDEN PRODUKT PRIDANÝ DO KOŠÍKA"));
    rows.add("sk", {2, 3, 4}, [](qint64 n) -> QString {
        return counted(n, QStringLiteral("PRODUKTY BOLI PRIDANÉ DO KOŠÍKA"));
    });
    rows.add("sk", counts,
             [](qint64 n) -> QString { return counted(n, QStringLiteral("PRODUKTY PRIDANÉ DO KOŠÍKA")); });
}

void southSlavicAndPolish(Rows &rows)
{
    // Serbian (Serbia): 21 and 101 fall in the one case and show no count;
    // 2 to 4 and 22 to 24, 102 to 104 in the few case; 5 to 20 and the teens
    // in the other case.
    rows.add("sr_RS", {0}, QStringLiteral("NEMA DODATIH PROIZVODA U KORPU"));
    rows.add("sr_RS", {1, 21, 101}, QStringLiteral("JEDAN PROIZVOD DODAT U KORPU"));
    rows.add("sr_RS", {2, 3, 22, 104},
             [](qint64 n) -> QString { return counted(n, QStringLiteral("PROIZVODA DODATIH U KORPU")); });
    rows.add("sr_RS", {5, 11, 12, 13, 20, 114},
             [](qint64 n) -> QString { return counted(n, QStringLiteral("PROIZVODA JE DODATO U KORPU")); });

    // The sr_Cyrl and Bosnian catalogues carry the English plural texts but
    // the Serbo-Croatian rule: 21 and 101 show the one text without a count.
    for (const char *locale : {"sr_Cyrl", "bs"}) {
        rows.add(locale, {0}, QStringLiteral("NO PRODUCTS ADDED TO CART"));
        rows.add(locale, {1, 21, 101}, QStringLiteral("ONE PRODUCT ADDED TO CART"));
        rows.add(locale, {2, 3, 5, 11, 22},
                 [](qint64 n) -> QString { return counted(n, QStringLiteral("PRODUCTS ADDED TO CART")); });
    }

    // Croatian: the one text for 1, 21, 31 and 101 alike; few for 2 to 4,
    // 22 to 24 and 102 to 104; other for 5 to 20 and the teens.
    rows.add("hr", {0}, QStringLiteral("Nije stavljen nijedan proizvod u košaricu"));
    rows.add("hr", {1, 21, 31, 101}, QStringLiteral("Jedan proizvod je stavljen u košaricu"));
    rows.add("hr", {2, 3, 22, 102, 104}, [](qint64 n) -> QString {
        return counted(n, QStringLiteral("proizvoda su stavljena u košaricu"));
    });
    rows.add("hr", {5, 11, 12, 14, 111}, [](qint64 n) -> QString {
        return counted(n, QStringLiteral("proizvoda je stavljeno u košaricu"));
    });

    // Slovenian: 101 reaches one and 102 two by the rule, with the fixed
    // digits of those texts; last two digits 03 or 04 the few text; 5 to 100
    // the other text with the count.
    rows.add("sl_SI", {0}, QStringLiteral("KOŠARICA JE PRAZNA."));
    rows.add("sl_SI", {1, 101, 201}, QStringLiteral("V KOŠARICI JE 1 ARTIKEL."));
    rows.add("sl_SI", {2, 102, 202}, QStringLiteral("V KOŠARICI STA 2 ARTIKLA."));
    rows.add("sl_SI", {3, 4, 103, 204}, [](qint64 n) -> QString {
        return QStringLiteral("V KOŠARICI SO ") + counted(n, QStringLiteral("ARTIKLI."));
    });
    rows.add("sl_SI", {5, 11, 21, 22, 23, 100, 105}, [](qint64 n) -> QString {
        return QStringLiteral("V KOŠARICI JE ") + counted(n, QStringLiteral("ARTIKLOV."));
    });

    // Polish: no whole count shows its digits; teens take many.
    rows.add("pl", {0}, QStringLiteral("0 PRODUKTÓW DODANYCH DO KOSZYKA"));
    rows.add("pl", {1}, QStringLiteral("1 PRODUKT DODANY DO KOSZYKA"));
    rows.add("pl", {2, 3, 4, 22, 102, 103, 104}, QStringLiteral("KILKA PRODUKTÓW DODANYCH DO KOSZYKA"));
    rows.add("pl", {5, 11, 12, 13, 14, 21, 101, 112, 113},
             QStringLiteral("WIELE PRODUKTÓW DODANYCH DO KOSZYKA"));
}

} // namespace

class TestIntlPluralToast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void toastForCount_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        Rows rows;
        germanAndFrench(rows);
        romanceBulgarianCzechSlovak(rows);
        southSlavicAndPolish(rows);
    }

    void toastForCount()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        S::load(locale);
        QCOMPARE(S::toast_amountProductAddedToCart(count), expected);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlPluralToast)
#include "tst_intl_plural_toast.moc"
