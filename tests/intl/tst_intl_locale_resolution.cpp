/*
 * Checks how locale tags are parsed, how a list of preferred tags resolves to one supported
 * locale, which locales count as supported, and how the change watcher reloads on locale events.
 * Most checks are data-driven: each *_data slot declares columns and adds rows, and the slot of
 * the same name fetches one row per run and compares. The watcher check reads shared state
 * (Intl::currentLocale() and the LocaleNotifier singleton), which the watcher changes when it
 * loads a locale.
 */
#include "intl/catalogue_loader.h"
#include "intl/intl.h"
#include "l10n/app_locale.h"
#include "l10n/app_localization_delegate.h"
#include "l10n/locale_change_watcher.h"
#include "l10n/locale_notifier.h"
#include "l10n/locale_resolver.h"
#include "support/registered_test.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace kestrio;

class TestIntlLocaleResolution : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends QStandardPaths lookups to test-only directories, so no run reads or writes
    // the user's real locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The rows expect either separator, a lowercase language, a title-case script and an uppercase
    // country. A POSIX codeset and @modifier are dropped, a numeric region is kept, a variant is
    // dropped, and deprecated codes are replaced.
    void parsesTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");

        // An empty script or country column means the parsed locale has no such part.
        QTest::newRow("language") << "en" << true << "en"
                                  << ""
                                  << "";
        QTest::newRow("hyphen") << "de-AT" << true << "de"
                                << ""
                                << "AT";
        QTest::newRow("underscore") << "de_AT" << true << "de"
                                    << ""
                                    << "AT";
        QTest::newRow("case") << "EN-us" << true << "en"
                              << ""
                              << "US";
        QTest::newRow("script") << "sr_Cyrl" << true << "sr"
                                << "Cyrl"
                                << "";
        QTest::newRow("script lower") << "sr-latn-rs" << true << "sr"
                                      << "Latn"
                                      << "RS";
        QTest::newRow("posix") << "de_AT.UTF-8@euro" << true << "de"
                               << ""
                               << "AT";
        QTest::newRow("numeric region") << "es-419" << true << "es"
                                        << ""
                                        << "419";
        QTest::newRow("variant ignored") << "de-DE-1996" << true << "de"
                                         << ""
                                         << "DE";
        // "mo" is replaced by "ro" here, and the next row replaces the region "DD" by "DE", so old
        // codes compare equal to current ones.
        QTest::newRow("deprecated language") << "mo-MD" << true << "ro"
                                             << ""
                                             << "MD";
        QTest::newRow("deprecated region") << "de-DD" << true << "de"
                                           << ""
                                           << "DE";
        QTest::newRow("three letters") << "fil-PH" << true << "fil"
                                       << ""
                                       << "PH";
        // Invalid rows carry empty parts only to fill the columns; they are never compared.
        QTest::newRow("C") << "C" << false << ""
                           << ""
                           << "";
        QTest::newRow("empty") << "" << false << ""
                               << ""
                               << "";
        QTest::newRow("digits") << "12-AT" << false << ""
                                << ""
                                << "";
    }

    void parsesTags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, valid);
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, country);

        const auto locale = AppLocale::fromTag(tag);
        QCOMPARE(locale.has_value(), valid);
        if (valid)
            QCOMPARE(*locale, (AppLocale{language, script, country}));
    }

    // The rows fix a precedence. An exact match (language, script and country) wins; a script
    // match outranks a country match ("sr-Cyrl-RS" gives sr_Cyrl); a language-only match takes the
    // first declared locale of that language; a country-only match is the weakest. With nothing
    // usable the result is "en".
    void resolves_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("name");

        QTest::newRow("nothing preferred") << QStringList{} << u"en"_s;
        QTest::newRow("only unparsable") << QStringList{u"C"_s} << u"en"_s;
        QTest::newRow("full match") << QStringList{u"de-AT"_s} << u"de_AT"_s;
        QTest::newRow("posix name") << QStringList{u"de_CH.UTF-8"_s} << u"de_CH"_s;
        // "de" has three German locales to choose from, and the first declared, de_AT, is taken
        // rather than any ranking by country.
        QTest::newRow("language only takes first declared") << QStringList{u"de"_s} << u"de_AT"_s;
        QTest::newRow("other country of a language") << QStringList{u"de-LI"_s} << u"de_AT"_s;
        QTest::newRow("fr-CA") << QStringList{u"fr-CA"_s} << u"fr_BE"_s;
        QTest::newRow("nl") << QStringList{u"nl"_s} << u"nl_BE"_s;
        QTest::newRow("nl-NL") << QStringList{u"nl-NL"_s} << u"nl_NL"_s;
        QTest::newRow("sl") << QStringList{u"sl"_s} << u"sl_SI"_s;
        QTest::newRow("en-US") << QStringList{u"en-US"_s} << u"en"_s;
        QTest::newRow("pt-BR") << QStringList{u"pt-BR"_s} << u"pt"_s;
        QTest::newRow("hu-HU") << QStringList{u"hu-HU"_s} << u"hu"_s;
        QTest::newRow("sr alone") << QStringList{u"sr"_s} << u"sr_Cyrl"_s;
        QTest::newRow("sr-RS") << QStringList{u"sr-RS"_s} << u"sr_RS"_s;
        QTest::newRow("sr-Cyrl-RS script first") << QStringList{u"sr-Cyrl-RS"_s} << u"sr_Cyrl"_s;
        // There is no sr_Latn locale, so the script part cannot match and the country match sr_RS
        // is taken.
        QTest::newRow("sr-Latn-RS country") << QStringList{u"sr-Latn-RS"_s} << u"sr_RS"_s;
        // With no country to match, only the language is left, and it gives the first Serbian
        // locale.
        QTest::newRow("sr-Latn language") << QStringList{u"sr-Latn"_s} << u"sr_Cyrl"_s;
        QTest::newRow("bs-Latn-BA") << QStringList{u"bs-Latn-BA"_s} << u"bs"_s;
        QTest::newRow("deprecated language") << QStringList{u"mo"_s} << u"ro"_s;
        QTest::newRow("unsupported") << QStringList{u"ja-JP"_s} << u"en"_s;
        // Italian is not supported, so the only link is the country CH, which leads to de_CH.
        QTest::newRow("country only") << QStringList{u"it-CH"_s} << u"de_CH"_s;
        // A language match in a later entry outranks a country-only match in an earlier one.
        QTest::newRow("language beats earlier country") << QStringList{u"it-CH"_s, u"fr"_s} << u"fr_BE"_s;
        QTest::newRow("next full match beats language") << QStringList{u"en-US"_s, u"de-DE"_s} << u"de_DE"_s;
        // The language match from "en-US" survives "it", which matches nothing; "de-DE", two
        // entries on, does not replace it, unlike the row before.
        QTest::newRow("language kept one step") << QStringList{u"en-US"_s, u"it"_s, u"de-DE"_s} << u"en"_s;
        // "hu" is an exact match for the country-less locale hu, so resolution stops there.
        QTest::newRow("first full match wins") << QStringList{u"hu"_s, u"de-AT"_s} << u"hu"_s;
        QTest::newRow("unparsable skipped") << QStringList{u"C"_s, u"pl-PL"_s} << u"pl"_s;
    }

    void resolves()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, name);
        // name() joins the parts with underscores, which is why the expected names use "_" even
        // for hyphenated input.
        QCOMPARE(LocaleResolver::resolveTags(preferred).name(), name);
    }

    // Requires "en" to be listed first, since it is the fallback. After sorting, the supported set
    // must equal the catalogue names exactly, so catalogueLocaleNames() has to return its names in
    // the same sorted order.
    void supportedLocalesAreTheCatalogues()
    {
        QStringList names;
        for (const AppLocale &locale : AppLocalizationDelegate::supportedLocales())
            names << locale.name();
        QCOMPARE(names.first(), QStringLiteral("en"));
        names.sort();
        QCOMPARE(names, catalogueLocaleNames());
    }

    // A locale counts as supported through its language alone ("de-LI", "sr-Latn"). The deprecated
    // "mo" counts because parsing has already turned it into "ro".
    void isSupported_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("supported");

        QTest::newRow("de-LI") << "de-LI" << true;
        QTest::newRow("sr without script") << "sr" << true;
        QTest::newRow("sr-Latn") << "sr-Latn" << true;
        QTest::newRow("it") << "it" << false;
        QTest::newRow("deprecated") << "mo" << true;
    }

    void isSupported()
    {
        QFETCH(QString, tag);
        QFETCH(bool, supported);
        const auto locale = AppLocale::fromTag(tag);
        QVERIFY(locale);
        QCOMPARE(AppLocalizationDelegate().isSupported(*locale), supported);
        // Two default-built delegates must not ask for a reload.
        QVERIFY(!AppLocalizationDelegate().shouldReload(AppLocalizationDelegate()));
    }

    // The callback captures `preferred` by reference, so each later assignment changes what the
    // watcher reads on the next event. install() resolves and loads at once, which is why one
    // localeChanged emission is already expected.
    void watcherLoadsAndReloadsOnLocaleChange()
    {
        QStringList preferred{QStringLiteral("nl-NL")};
        QSignalSpy spy(&LocaleNotifier::instance(), &LocaleNotifier::localeChanged);
        LocaleChangeWatcher *watcher =
            LocaleChangeWatcher::install(*QCoreApplication::instance(), [&] { return preferred; });
        QCOMPARE(watcher->parent(), QCoreApplication::instance());
        QCOMPARE(Intl::currentLocale(), QStringLiteral("nl_NL"));
        QCOMPARE(spy.count(), 1);

        // A change that resolves to the same locale loads nothing.
        preferred = QStringList{QStringLiteral("nl-NL"), QStringLiteral("en")};
        QEvent same(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &same);
        // The list changed but still resolves to nl_NL, so no signal is expected.
        QCOMPARE(spy.count(), 1);

        preferred = QStringList{QStringLiteral("sr-Cyrl-RS")};
        QObject other;
        QEvent elsewhere(QEvent::LocaleChange);
        // The event goes to an object other than the application, and the expected count stays at
        // 1 even though the list now resolves elsewhere.
        QCoreApplication::sendEvent(&other, &elsewhere);
        QCOMPARE(spy.count(), 1);

        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(Intl::currentLocale(), QStringLiteral("sr_Cyrl"));
        // After the event reaches the application, the watcher, Intl and the notifier all agree on
        // sr_Cyrl.
        QCOMPARE(watcher->loadedLocale().name(), QStringLiteral("sr_Cyrl"));

        // The application is its parent, but an explicit delete removes it from the application's
        // children, so it is not deleted twice. It also stops reacting to locale events in later
        // tests.
        delete watcher;
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestIntlLocaleResolution)
#include "tst_intl_locale_resolution.moc"
