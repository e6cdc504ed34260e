/*
 * Exercises the message catalogue loader and look-up: which locale names initializeMessages
 * accepts, the name each catalogue is registered under, how S::load picks the current catalogue or
 * falls back to the built-in English texts, how locale names are normalized, and how malformed
 * JSON catalogues are rejected. QtTest runs the private slots in declaration order, and the
 * look-up state they touch is process-wide and never reset, so later slots rely on catalogues
 * registered by earlier ones. For example, catalogueIsCreatedOnce expects the "en" entry from
 * firstAcceptanceInstallsAndRegisters, and switchingBetweenLoadedCatalogues expects "nl_BE" and
 * "hu" from the acceptance rows. Checks that need a catalogue built into the program are skipped
 * when its resource file is absent.
 */
#include "intl/catalogue_loader.h"
#include "intl/intl.h"
#include "intl/message_lookup.h"
#include "intl/message_lookup_platform.h"
#include "l10n/locale_notifier.h"
#include "l10n/s.h"
#include "support/registered_test.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

namespace {

// True when the resource file for the named catalogue exists. Accepted names whose table is not
// built in are skipped rather than failed.
bool catalogueInProgram(const QString &localeName)
{
    return QFile::exists(MessageLookup::resourcePath(localeName));
}

} // namespace

// The message look-up is process-wide and never reset, so the order of these
// functions matters: the first ones run before any catalogue was accepted.
class TestIntlLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt's test mode points the standard locations at test-only folders, so the run leaves the
    // user's real folders alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lookupsBeforeAnyLoadGiveTheDefaults()
    {
        // Nothing is installed yet, so lookupMessage hands back the given default unchanged.
        QVERIFY(!MessageLookupPlatform::isCompositeInstalled());
        QCOMPARE(MessageLookupPlatform::lookupMessage(QStringLiteral("Fallback"),
                                                      QStringLiteral("settings_header")),
                 QStringLiteral("Fallback"));
        // The S getters fall back to their English texts. For the plural, a count of 0 picks its
        // own wording and 2 picks the counted form.
        QCOMPARE(S::settings_header(), QStringLiteral("Settings"));
        QCOMPARE(S::toast_amountProductAddedToCart(0), QStringLiteral("NO PRODUCTS ADDED TO CART"));
        QCOMPARE(S::toast_amountProductAddedToCart(2), QStringLiteral("2 PRODUCTS ADDED TO CART"));
        // Reading the current locale before a load fixes it at "en_US".
        QCOMPARE(Intl::currentLocale(), QStringLiteral("en_US"));
        // A second read checks that the value stays fixed after the first one.
        QCOMPARE(Intl::currentLocale(), QStringLiteral("en_US"));
    }

    void refusedNamesInstallNothing()
    {
        // An unknown name is refused, and the refusal installs no composite look-up.
        QVERIFY(!initializeMessages(QStringLiteral("xx")));
        QVERIFY(!MessageLookupPlatform::isCompositeInstalled());

        // Loading a name without a catalogue still sets the current locale to "de". Texts stay
        // English because nothing is installed.
        S::load(QStringLiteral("de"));
        QCOMPARE(Intl::currentLocale(), QStringLiteral("de"));
        QVERIFY(!MessageLookupPlatform::isCompositeInstalled());
        QCOMPARE(S::login_header(), QStringLiteral("Welcome"));
    }

    void firstAcceptanceInstallsAndRegisters()
    {
        // The first accepted name installs the composite and registers exactly one entry, "en".
        QVERIFY(initializeMessages(QStringLiteral("en")));
        QVERIFY(MessageLookupPlatform::isCompositeInstalled());
        QCOMPARE(MessageLookupPlatform::registeredLocales(), QStringList{QStringLiteral("en")});
        // Still "de": the loader alone does not change the current locale.
        QCOMPARE(S::login_header(), QStringLiteral("Welcome"));
        // The current locale "de" has no registered catalogue, so there is no current catalogue.
        QCOMPARE(MessageLookupPlatform::currentCatalogue(), nullptr);
    }

    // Each row gives a requested name, whether initializeMessages accepts it, and the catalogue
    // name it ends up registered under. "de-AT" and "de_at" both become "de_AT". "en_US" has no
    // table of its own and falls back to "en". "sr_cyrl" is refused because the script's case is
    // not normalized (see nameForms). A bare "de" is refused even though "de_AT" is accepted.
    void acceptance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("catalogue");

        QTest::newRow("exact") << "de_AT" << true << "de_AT";
        QTest::newRow("hyphen") << "de-AT" << true << "de_AT";
        QTest::newRow("lower-case region") << "de_at" << true << "de_AT";
        QTest::newRow("script") << "sr_Cyrl" << true << "sr_Cyrl";
        QTest::newRow("script with hyphen") << "sr-Cyrl" << true << "sr_Cyrl";
        QTest::newRow("lower-case script") << "sr_cyrl" << false << "";
        QTest::newRow("de alone") << "de" << false << "";
        QTest::newRow("fr alone") << "fr" << false << "";
        QTest::newRow("nl alone") << "nl" << false << "";
        QTest::newRow("sl alone") << "sl" << false << "";
        QTest::newRow("sr alone") << "sr" << false << "";
        QTest::newRow("region without catalogue") << "fr_CA" << false << "";
        QTest::newRow("short form") << "en_US" << true << "en";
        QTest::newRow("upper-case language") << "EN" << true << "en";
        QTest::newRow("pt_BR") << "pt_BR" << true << "pt";
        QTest::newRow("unknown") << "xx" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("nl_NL") << "nl_NL" << true << "nl_NL";
        QTest::newRow("nl-be") << "nl-be" << true << "nl_BE";
        QTest::newRow("hu_HU") << "hu_HU" << true << "hu";
        QTest::newRow("three-letter language") << "hun" << false << "";
    }

    void acceptance()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, catalogue);

        // Snapshot of the registered names, so that a refused name can be shown to leave the list
        // exactly as it was.
        const QStringList before = MessageLookupPlatform::registeredLocales();
        QCOMPARE(initializeMessages(name), accepted);
        const QStringList after = MessageLookupPlatform::registeredLocales();
        if (!accepted) {
            QCOMPARE(after, before);
            return;
        }
        if (!catalogueInProgram(catalogue))
            QSKIP("catalogue not in the program yet");
        // Registered under the table's name only, never under the form given.
        QVERIFY(after.contains(catalogue));
        if (name != catalogue)
            QVERIFY(!after.contains(name));

        // The current locale is switched only long enough to read which catalogue it resolves to.
        // It is restored before any QVERIFY, because a failing check returns at once and would
        // otherwise leave later slots on this locale.
        const QString previous = Intl::currentLocale();
        Intl::setCurrentLocale(name);
        const MessageLookup *current = MessageLookupPlatform::currentCatalogue();
        Intl::setCurrentLocale(previous);
        QVERIFY(current);
        QCOMPARE(current->localeName(), catalogue);
        // A catalogue's toString gives the same text as its localeName.
        QCOMPARE(current->toString(), catalogue);
    }

    // A second initializeMessages("en") must not add an entry or build a new object. The fallback
    // search for "en_GB" must also land on that same instance.
    void catalogueIsCreatedOnce()
    {
        const MessageLookup *first = _findExact(QStringLiteral("en"));
        QVERIFY(first);
        const QStringList registered = MessageLookupPlatform::registeredLocales();
        QVERIFY(initializeMessages(QStringLiteral("en")));
        QCOMPARE(MessageLookupPlatform::registeredLocales(), registered);
        QCOMPARE(_findExact(QStringLiteral("en")), first);
        QCOMPARE(_findGeneratedMessagesFor(QStringLiteral("en_GB")), first);
    }

    // _findExact compares names with case and does no fallback. "de_at" is absent even though
    // "de_AT" is registered, and "en_US" is absent even though "en" is. _messagesExistFor("nl") is
    // false because only regional Dutch tables were registered. "hu" is true because "hu_HU" was
    // registered as "hu".
    void exactLookupComparesWithCase()
    {
        QCOMPARE(_findExact(QStringLiteral("de_at")), nullptr);
        QCOMPARE(_findExact(QStringLiteral("en_US")), nullptr);
        QVERIFY(_findExact(QStringLiteral("nl_NL")));
        QVERIFY(!_messagesExistFor(QStringLiteral("nl")));
        QVERIFY(_messagesExistFor(QStringLiteral("hu")));
    }

    // These loads rely on catalogues registered by the acceptance rows. The two Dutch tables
    // differ in search_hint: "Zoek..." for nl_NL and "Zoek" for nl_BE.
    void switchingBetweenLoadedCatalogues()
    {
        S::load(QStringLiteral("nl_NL"));
        QCOMPARE(S::settings_header(), QStringLiteral("Instellingen"));
        QCOMPARE(S::search_hint(), QStringLiteral("Zoek..."));
        S::load(QStringLiteral("hu"));
        QCOMPARE(S::settings_header(), QStringLiteral("Beállítások"));
        S::load(QStringLiteral("nl_BE"));
        QCOMPARE(S::search_hint(), QStringLiteral("Zoek"));
        S::load(QStringLiteral("en"));
        QCOMPARE(S::settings_header(), QStringLiteral("Settings"));
        S::load(QStringLiteral("nl_NL"));
        QCOMPARE(S::settings_header(), QStringLiteral("Instellingen"));

        // A refused current locale gives the English texts, though catalogues stay registered.
        S::load(QStringLiteral("fr"));
        QCOMPARE(Intl::currentLocale(), QStringLiteral("fr"));
        QCOMPARE(S::settings_header(), QStringLiteral("Settings"));
        QVERIFY(MessageLookupPlatform::registeredLocales().contains(QStringLiteral("nl_NL")));

        // A form of an accepted name finds its catalogue.
        S::load(QStringLiteral("hu-HU"));
        // The hyphenated form is canonicalized to "hu_HU" for the current locale, while its texts
        // come from the "hu" catalogue.
        QCOMPARE(Intl::currentLocale(), QStringLiteral("hu_HU"));
        QCOMPARE(S::settings_header(), QStringLiteral("Beállítások"));
    }

    // Each row gives the AppLocale parts and the expected current-locale name. Non-empty parts are
    // joined with underscores, so sr, Latn, RS becomes "sr_Latn_RS".
    void loadNamesTheLocaleByItsParts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("current");

        QTest::newRow("language") << "en"
                                  << ""
                                  << ""
                                  << "en";
        QTest::newRow("country") << "de"
                                 << ""
                                 << "AT"
                                 << "de_AT";
        QTest::newRow("script") << "sr"
                                << "Cyrl"
                                << ""
                                << "sr_Cyrl";
        QTest::newRow("script and country") << "sr"
                                            << "Latn"
                                            << "RS"
                                            << "sr_Latn_RS";
    }

    void loadNamesTheLocaleByItsParts()
    {
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, country);
        QFETCH(QString, current);

        S::load(AppLocale{language, script, country});
        QCOMPARE(Intl::currentLocale(), current);
    }

    void serbianCyrillicUsesItsCatalogue()
    {
        // Skipped when the Cyrillic table is not built in.
        if (!catalogueInProgram(QStringLiteral("sr_Cyrl")))
            QSKIP("catalogue not in the program yet");
        S::load(AppLocale{QStringLiteral("sr"), QStringLiteral("Cyrl"), {}});
        QVERIFY(MessageLookupPlatform::currentCatalogue());
        QCOMPARE(MessageLookupPlatform::currentCatalogue()->localeName(), QStringLiteral("sr_Cyrl"));
    }

    // A missing key returns the default. So does a key whose entry is a plural, because
    // lookupMessage only returns text entries. lookupPlural on a text entry gives no value.
    void missingKeyGivesTheDefault()
    {
        S::load(QStringLiteral("nl_NL"));
        QCOMPARE(
            MessageLookupPlatform::lookupMessage(QStringLiteral("Fallback"), QStringLiteral("no_such_key")),
            QStringLiteral("Fallback"));
        // The plural message is not a text.
        QCOMPARE(MessageLookupPlatform::lookupMessage(QStringLiteral("Fallback"),
                                                      QStringLiteral("toast_amountProductAddedToCart")),
                 QStringLiteral("Fallback"));
        QCOMPARE(MessageLookupPlatform::lookupPlural(QStringLiteral("settings_header"), 3), std::nullopt);
    }

    // Every S::load emits localeChanged once, including a load of the refused name "xx".
    void loadTellsTheViews()
    {
        QSignalSpy spy(&LocaleNotifier::instance(), &LocaleNotifier::localeChanged);
        S::load(QStringLiteral("hu"));
        QCOMPARE(spy.count(), 1);
        S::load(QStringLiteral("xx"));
        QCOMPARE(spy.count(), 2);
    }

    // canonicalizedLocale turns a hyphen into an underscore and upper-cases a region, as in
    // "de-at" to "de_AT". It leaves a script such as "cyrl" and a lone "EN" as they are, and maps
    // "C" to "en_ISO". shortLocale gives the part before the separator: "fil" for "fil_ph",
    // lower-cased "en" for "EN", but "C" and "english" unchanged.
    void nameForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("shortForm");

        QTest::newRow("plain") << "en"
                               << "en"
                               << "en";
        QTest::newRow("upper") << "EN"
                               << "EN"
                               << "en";
        QTest::newRow("hyphen") << "de-at"
                                << "de_AT"
                                << "de";
        QTest::newRow("script kept") << "sr_cyrl"
                                     << "sr_cyrl"
                                     << "sr";
        QTest::newRow("script hyphen") << "sr-Cyrl"
                                       << "sr_Cyrl"
                                       << "sr";
        QTest::newRow("three-letter language") << "fil_ph"
                                               << "fil_PH"
                                               << "fil";
        QTest::newRow("C") << "C"
                           << "en_ISO"
                           << "C";
        QTest::newRow("no separator") << "english"
                                      << "english"
                                      << "english";
    }

    void nameForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QFETCH(QString, shortForm);

        QCOMPARE(Intl::canonicalizedLocale(name), canonical);
        QCOMPARE(Intl::shortLocale(name), shortForm);
    }

    // Each row breaks one rule. The data must be a JSON object, and "@@locale" must be present and
    // match the locale passed in. Each value must be either text or a plural object that has
    // "other", uses only known case keys, and holds only text.
    void malformedCatalogueIsRejected_data()
    {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("other locale") << QByteArray(R"({"@@locale": "hu", "a": "x"})");
        QTest::newRow("no locale") << QByteArray(R"({"a": "x"})");
        QTest::newRow("number") << QByteArray(R"({"@@locale": "en", "a": 1})");
        QTest::newRow("plural without other")
            << QByteArray(R"({"@@locale": "en", "p": {"zero": "z", "one": "o"}})");
        QTest::newRow("unknown case")
            << QByteArray(R"({"@@locale": "en", "p": {"other": "o", "lots": "l"}})");
        QTest::newRow("case not a text")
            << QByteArray(R"({"@@locale": "en", "p": {"other": "o", "one": 1}})");
    }

    void malformedCatalogueIsRejected()
    {
        QFETCH(QByteArray, json);
        // fromJson signals each rejection by throwing std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, MessageLookup::fromJson(json, QStringLiteral("en")));
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlLoader)
#include "tst_intl_loader.moc"
