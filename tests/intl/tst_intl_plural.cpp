/*
 * Checks the cart-toast plural accessor before and after catalogues are loaded, the CLDR plural
 * category each locale gives a count, and how PluralCases picks a text when some cases are
 * missing. S::load changes state shared by all slots, and Qt runs slots in declaration order. That
 * order lets the first check see English before any load, and lets later checks depend on
 * whichever catalogue the most recent load accepted.
 */
#include "intl/intl.h"
#include "intl/plural_cases.h"
#include "intl/plural_rules.h"
#include "l10n/s.h"
#include "support/registered_test.h"

#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

// A type must be registered with the metatype system before QTest::addColumn can use it as a
// column.
Q_DECLARE_METATYPE(kestrio::PluralCategory)

namespace {

// Builds the English other text: the count's plain digits, with no group separators, followed by
// the fixed tail.
QString productsAdded(qint64 count)
{
    return QString::number(count) + QStringLiteral(" PRODUCTS ADDED TO CART");
}

// Builds the other text expected from the Belgian Dutch catalogue.
QString itemsInCart(qint64 count)
{
    return QString::number(count) + QStringLiteral(" items in winkelwagen");
}

} // namespace

class TestIntlPlural : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs first: no catalogue accepted yet.
    void englishDefaultsBeforeAnyLoad_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");

        // Only 0 and 1 have texts of their own; every other count, 1000 included, shows its bare
        // digits.
        QTest::newRow("0") << qint64(0) << "NO PRODUCTS ADDED TO CART";
        QTest::newRow("1") << qint64(1) << "ONE PRODUCT ADDED TO CART";
        QTest::newRow("2") << qint64(2) << "2 PRODUCTS ADDED TO CART";
        QTest::newRow("3") << qint64(3) << "3 PRODUCTS ADDED TO CART";
        QTest::newRow("1000 without grouping") << qint64(1000) << "1000 PRODUCTS ADDED TO CART";
    }

    void englishDefaultsBeforeAnyLoad()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(S::toast_amountProductAddedToCart(count), text);
    }

    void catalogueTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");

        // For each count, en, nl_NL and hu are all expected to show the English texts, while nl_BE
        // has its own. Counts such as 21, 22 and 101 check that none of these languages picks a
        // one or few text past 1.
        for (const qint64 count : {0, 1, 2, 3, 5, 11, 21, 22, 101, 1000}) {
            const QString english = count == 0   ? QStringLiteral("NO PRODUCTS ADDED TO CART")
                                    : count == 1 ? QStringLiteral("ONE PRODUCT ADDED TO CART")
                                                 : productsAdded(count);
            for (const char *locale : {"en", "nl_NL", "hu"}) {
                QTest::addRow("%s %lld", locale, static_cast<long long>(count))
                    << QString::fromLatin1(locale) << count << english;
            }
            const QString belgian = count == 0   ? QStringLiteral("Geen items in winkelwagen")
                                    : count == 1 ? QStringLiteral("1 item in winkelwagen")
                                                 : itemsInCart(count);
            QTest::addRow("nl_BE %lld", static_cast<long long>(count))
                << QStringLiteral("nl_BE") << count << belgian;
        }
    }

    void catalogueTexts()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(QString, text);

        // Rows interleave locales, so every row loads its locale before reading the text.
        S::load(locale);
        QCOMPARE(S::toast_amountProductAddedToCart(count), text);
    }

    // After nl_BE has been accepted, loading "fr" (no row anywhere uses a bare "fr" catalogue) is
    // expected to give English. The earlier Belgian texts are not kept.
    void refusedLocaleGivesEnglish()
    {
        S::load(QStringLiteral("nl_BE"));
        S::load(QStringLiteral("fr"));
        QCOMPARE(S::toast_amountProductAddedToCart(0), QStringLiteral("NO PRODUCTS ADDED TO CART"));
        QCOMPARE(S::toast_amountProductAddedToCart(1), QStringLiteral("ONE PRODUCT ADDED TO CART"));
        QCOMPARE(S::toast_amountProductAddedToCart(3), QStringLiteral("3 PRODUCTS ADDED TO CART"));
    }

    // The rows follow CLDR. In Croatian, Bosnian and Serbian, a last digit of 1 is one unless the
    // last two digits are 11 (21 and 101 are one, 11 is other). Polish gives 22 few and 5 many;
    // Slovenian takes the last two digits, so 102 is two. Romanian puts 19 in few and 20 in other.
    // A hyphenated lowercase name is accepted, while an unknown or empty name gives other.
    void cldrCategories_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<PluralCategory>("category");

        QTest::newRow("en 1") << "en" << qint64(1) << PluralCategory::One;
        QTest::newRow("en 2") << "en" << qint64(2) << PluralCategory::Other;
        QTest::newRow("en_US 1") << "en_US" << qint64(1) << PluralCategory::One;
        QTest::newRow("nl_BE 21") << "nl_BE" << qint64(21) << PluralCategory::Other;
        QTest::newRow("hu 21") << "hu" << qint64(21) << PluralCategory::Other;
        QTest::newRow("hr 21") << "hr" << qint64(21) << PluralCategory::One;
        QTest::newRow("hr 22") << "hr" << qint64(22) << PluralCategory::Few;
        QTest::newRow("hr 11") << "hr" << qint64(11) << PluralCategory::Other;
        QTest::newRow("bs 101") << "bs" << qint64(101) << PluralCategory::One;
        QTest::newRow("sr_Cyrl 31") << "sr_Cyrl" << qint64(31) << PluralCategory::One;
        QTest::newRow("sr_RS 5") << "sr_RS" << qint64(5) << PluralCategory::Other;
        QTest::newRow("pl 22") << "pl" << qint64(22) << PluralCategory::Few;
        QTest::newRow("pl 5") << "pl" << qint64(5) << PluralCategory::Many;
        QTest::newRow("cs 3") << "cs" << qint64(3) << PluralCategory::Few;
        QTest::newRow("sl_SI 102") << "sl_SI" << qint64(102) << PluralCategory::Two;
        QTest::newRow("sl_SI 3") << "sl_SI" << qint64(3) << PluralCategory::Few;
        QTest::newRow("ro 19") << "ro" << qint64(19) << PluralCategory::Few;
        QTest::newRow("ro 20") << "ro" << qint64(20) << PluralCategory::Other;
        QTest::newRow("canonical form") << "de-at" << qint64(1) << PluralCategory::One;
        QTest::newRow("unknown language") << "xx" << qint64(1) << PluralCategory::Other;
        QTest::newRow("empty name") << "" << qint64(1) << PluralCategory::Other;
    }

    void cldrCategories()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        QFETCH(PluralCategory, category);
        QCOMPARE(PluralRules::categoryFor(locale, count), category);
    }

    // The rows expect exact 0 to take the zero text before any rule, and exact 2 to take a two
    // text when one is given. Otherwise the rule's category applies, falling to other when that
    // category has no text; Slovenian 102 goes two, then few, then other.
    void caseFallbacks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("withTwo");
        QTest::addColumn<bool>("withFew");
        QTest::addColumn<bool>("withMany");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");

        QTest::newRow("exact 2 takes two") << "en" << true << false << false << qint64(2) << "two 2";
        QTest::newRow("exact 2 without two asks the rule")
            << "pl" << false << true << false << qint64(2) << "few 2";
        // The Polish rule would give many for 0, yet the zero text wins.
        QTest::newRow("exact 0 before the rule") << "pl" << false << true << true << qint64(0) << "zero";
        QTest::newRow("many without text") << "pl" << false << true << false << qint64(5) << "other 5";
        QTest::newRow("many with text") << "pl" << false << true << true << qint64(5) << "many 5";
        QTest::newRow("two category takes two")
            << "sl_SI" << true << true << false << qint64(102) << "two 102";
        QTest::newRow("two category falls to few")
            << "sl_SI" << false << true << false << qint64(102) << "few 102";
        QTest::newRow("two category falls to other")
            << "sl_SI" << false << false << false << qint64(102) << "other 102";
        // The one text has no {count} placeholder, so 21 in Croatian shows just "one".
        QTest::newRow("one category for 21") << "hr" << false << true << false << qint64(21) << "one";
        QTest::newRow("unknown locale") << "xx" << true << true << true << qint64(3) << "other 3";
    }

    void caseFallbacks()
    {
        QFETCH(QString, locale);
        QFETCH(bool, withTwo);
        QFETCH(bool, withFew);
        QFETCH(bool, withMany);
        QFETCH(qint64, count);
        QFETCH(QString, text);

        // Zero, one and other are always filled; the flags decide whether two, few and many have
        // texts.
        PluralCases cases;
        cases.zero = QStringLiteral("zero");
        cases.one = QStringLiteral("one");
        if (withTwo)
            cases.two = QStringLiteral("two {count}");
        if (withFew)
            cases.few = QStringLiteral("few {count}");
        if (withMany)
            cases.many = QStringLiteral("many {count}");
        cases.other = QStringLiteral("other {count}");
        // select replaces {count} in the chosen text with the count's digits, as "few 2" shows.
        QCOMPARE(cases.select(count, locale), text);
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlPlural)
#include "tst_intl_plural.moc"
