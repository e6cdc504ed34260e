#include "intl/intl.h"
#include "intl/catalogue_loader.h"
#include "l10n/app_locale.h"
#include "l10n/app_localization_delegate.h"
#include "l10n/locale_change_watcher.h"
#include "l10n/locale_notifier.h"
#include "l10n/locale_resolver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kestrio;

class TestIntlLocaleResolution : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parsesTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("country");

        QTest::newRow("language") << "en" << true << "en" << "" << "";
        QTest::newRow("hyphen") << "de-AT" << true << "de" << "" << "AT";
        QTest::newRow("underscore") << "de_AT" << true << "de" << "" << "AT";
        QTest::newRow("case") << "EN-us" << true << "en" << "" << "US";
        QTest::newRow("script") << "sr_Cyrl" << true << "sr" << "Cyrl" << "";
        QTest::newRow("script lower") << "sr-latn-rs" << true << "sr" << "Latn" << "RS";
        QTest::newRow("posix") << "de_AT.UTF-8@euro" << true << "de" << "" << "AT";
        QTest::newRow("numeric region") << "es-419" << true << "es" << "" << "419";
        QTest::newRow("variant ignored") << "de-DE-1996" << true << "de" << "" << "DE";
        QTest::newRow("deprecated language") << "mo-MD" << true << "ro" << "" << "MD";
        QTest::newRow("deprecated region") << "de-DD" << true << "de" << "" << "DE";
        QTest::newRow("three letters") << "fil-PH" << true << "fil" << "" << "PH";
        QTest::newRow("C") << "C" << false << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "";
        QTest::newRow("digits") << "12-AT" << false << "" << "" << "";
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

    void resolves_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("name");

        QTest::newRow("nothing preferred") << QStringList{} << "en";
        QTest::newRow("only unparsable") << QStringList{"C"} << "en";
        QTest::newRow("full match") << QStringList{"de-AT"} << "de_AT";
        QTest::newRow("posix name") << QStringList{"de_CH.UTF-8"} << "de_CH";
        QTest::newRow("language only takes first declared") << QStringList{"de"} << "de_AT";
        QTest::newRow("other country of a language") << QStringList{"de-LI"} << "de_AT";
        QTest::newRow("fr-CA") << QStringList{"fr-CA"} << "fr_BE";
        QTest::newRow("nl") << QStringList{"nl"} << "nl_BE";
        QTest::newRow("nl-NL") << QStringList{"nl-NL"} << "nl_NL";
        QTest::newRow("sl") << QStringList{"sl"} << "sl_SI";
        QTest::newRow("en-US") << QStringList{"en-US"} << "en";
        QTest::newRow("pt-BR") << QStringList{"pt-BR"} << "pt";
        QTest::newRow("hu-HU") << QStringList{"hu-HU"} << "hu";
        QTest::newRow("sr alone") << QStringList{"sr"} << "sr_Cyrl";
        QTest::newRow("sr-RS") << QStringList{"sr-RS"} << "sr_RS";
        QTest::newRow("sr-Cyrl-RS script first") << QStringList{"sr-Cyrl-RS"} << "sr_Cyrl";
        QTest::newRow("sr-Latn-RS country") << QStringList{"sr-Latn-RS"} << "sr_RS";
        QTest::newRow("sr-Latn language") << QStringList{"sr-Latn"} << "sr_Cyrl";
        QTest::newRow("bs-Latn-BA") << QStringList{"bs-Latn-BA"} << "bs";
        QTest::newRow("deprecated language") << QStringList{"mo"} << "ro";
        QTest::newRow("unsupported") << QStringList{"ja-JP"} << "en";
        QTest::newRow("country only") << QStringList{"it-CH"} << "de_CH";
        QTest::newRow("language beats earlier country") << QStringList{"it-CH", "fr"} << "fr_BE";
        QTest::newRow("next full match beats language") << QStringList{"en-US", "de-DE"} << "de_DE";
        QTest::newRow("language kept one step") << QStringList{"en-US", "it", "de-DE"} << "en";
        QTest::newRow("first full match wins") << QStringList{"hu", "de-AT"} << "hu";
        QTest::newRow("unparsable skipped") << QStringList{"C", "pl-PL"} << "pl";
    }

    void resolves()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, name);
        QCOMPARE(LocaleResolver::resolveTags(preferred).name(), name);
    }

    void supportedLocalesAreTheCatalogues()
    {
        QStringList names;
        for (const AppLocale& locale : AppLocalizationDelegate::supportedLocales())
            names << locale.name();
        QCOMPARE(names.first(), QStringLiteral("en"));
        names.sort();
        QCOMPARE(names, catalogueLocaleNames());
    }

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
        QVERIFY(!AppLocalizationDelegate().shouldReload(AppLocalizationDelegate()));
    }

    void watcherLoadsAndReloadsOnLocaleChange()
    {
        QStringList preferred{QStringLiteral("nl-NL")};
        QSignalSpy spy(&LocaleNotifier::instance(), &LocaleNotifier::localeChanged);
        LocaleChangeWatcher* watcher =
            LocaleChangeWatcher::install(*QCoreApplication::instance(), [&] { return preferred; });
        QCOMPARE(watcher->parent(), QCoreApplication::instance());
        QCOMPARE(Intl::currentLocale(), QStringLiteral("nl_NL"));
        QCOMPARE(spy.count(), 1);

        // A change that resolves to the same locale loads nothing.
        preferred = QStringList{QStringLiteral("nl-NL"), QStringLiteral("en")};
        QEvent same(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &same);
        QCOMPARE(spy.count(), 1);

        preferred = QStringList{QStringLiteral("sr-Cyrl-RS")};
        QObject other;
        QEvent elsewhere(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&other, &elsewhere);
        QCOMPARE(spy.count(), 1);

        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(Intl::currentLocale(), QStringLiteral("sr_Cyrl"));
        QCOMPARE(watcher->loadedLocale().name(), QStringLiteral("sr_Cyrl"));

        delete watcher;
    }
};

QTEST_GUILESS_MAIN(TestIntlLocaleResolution)
#include "tst_intl_locale_resolution.moc"
