#include "platform/settings/app_settings.h"
#include "support/registered_test.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

class AppSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedDefaults();
    void layers_data();
    void layers();
    void loadUsesTheUserConfigurationFolder();
    void allowedServiceUrls_data();
    void allowedServiceUrls();
    void problemsNameTheBadLocations();
    void demoLogins_data();
    void demoLogins();
    void debugTextRedactsSecrets();

private:
    static QString writeFile(const QTemporaryDir &dir, const QByteArray &content);
};

QString AppSettingsTest::writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(u"kestrio.conf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void AppSettingsTest::shippedDefaults()
{
    const AppSettings settings =
        AppSettings::load(AppSettings::defaultsPath, QString(), QProcessEnvironment());
    QCOMPARE(settings.backendBaseUrl, QUrl(u"https://eorder.ostrel.example"_s));
    QCOMPARE(settings.crmBaseUrl.scheme(), u"https"_s);
    QVERIFY(settings.crmAccessToken.isEmpty());
    QCOMPARE(settings.linksUrl.scheme(), u"https"_s);
    QCOMPARE(settings.demo1, (DemoLogin{u"demo@kestrio.example"_s, u"900001"_s, u"Kestrio-Demo-1"_s}));
    QCOMPARE(settings.demo2, (DemoLogin{u"demo.lab@kestrio.example"_s, u"900002"_s, u"Kestrio-Demo-2"_s}));
    // Placeholders of the example documents, one address per kind.
    const DemoDocuments &documents = settings.demoDocuments;
    const QList<QUrl> addresses{documents.certificateOfAnalysis, documents.safetyDataSheet,
                                documents.isoCertificate, documents.technicalDataSheet};
    for (const QUrl &address : addresses) {
        QCOMPARE(address.scheme(), u"https"_s);
        QVERIFY(address.path().endsWith(u".pdf"_s));
        QCOMPARE(addresses.count(address), 1);
    }
    QVERIFY(!settings.allowPlainHttpOnLoopback);
    QVERIFY2(settings.isValid(), qPrintable(settings.problems().join(u"; ")));
}

// Each row: the user's file, the environment, and what one field ends up as.
void AppSettingsTest::layers_data()
{
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default backend") << QByteArray() << QStringList() << u"backend"_s
                                     << u"https://eorder.ostrel.example"_s;
    QTest::newRow("file backend") << QByteArray("[backend]\nbaseUrl=https://file.example\n") << QStringList()
                                  << u"backend"_s << u"https://file.example"_s;
    QTest::newRow("environment wins over file") << QByteArray("[backend]\nbaseUrl=https://file.example\n")
                                                << QStringList({u"KESTRIO_BACKEND_URL=https://env.example"_s})
                                                << u"backend"_s << u"https://env.example"_s;
    QTest::newRow("empty variable ignored")
        << QByteArray("[backend]\nbaseUrl=https://file.example\n") << QStringList({u"KESTRIO_BACKEND_URL="_s})
        << u"backend"_s << u"https://file.example"_s;
    QTest::newRow("token from file") << QByteArray("[crm]\naccessToken=pat-file\n") << QStringList()
                                     << u"token"_s << u"pat-file"_s;
    QTest::newRow("token from environment")
        << QByteArray() << QStringList({u"KESTRIO_CRM_ACCESS_TOKEN=pat-env"_s}) << u"token"_s << u"pat-env"_s;
    QTest::newRow("crm from environment")
        << QByteArray() << QStringList({u"KESTRIO_CRM_URL=https://crm.env"_s}) << u"crm"_s
        << u"https://crm.env"_s;
    QTest::newRow("links from environment")
        << QByteArray() << QStringList({u"KESTRIO_LINKS_URL=https://l.env/x.json"_s}) << u"links"_s
        << u"https://l.env/x.json"_s;
    QTest::newRow("password with comma")
        << QByteArray("[demo1]\npassword=a,b,c\n") << QStringList() << u"demo1.password"_s << u"a,b,c"_s;
    QTest::newRow("file keeps other demo fields") << QByteArray("[demo1]\npassword=other\n") << QStringList()
                                                  << u"demo1.email"_s << u"demo@kestrio.example"_s;
    QTest::newRow("demo 2 from environment")
        << QByteArray()
        << QStringList({u"KESTRIO_DEMO2_EMAIL=x@y.example"_s, u"KESTRIO_DEMO2_CUSTOMER_NUMBER=7"_s,
                        u"KESTRIO_DEMO2_PASSWORD=p"_s})
        << u"demo2"_s << u"x@y.example 7 p"_s;
    QTest::newRow("demo 1 password from environment")
        << QByteArray() << QStringList({u"KESTRIO_DEMO1_PASSWORD=env-pw"_s}) << u"demo1.password"_s
        << u"env-pw"_s;
    QTest::newRow("loopback flag from file") << QByteArray("[testing]\nallowPlainHttpOnLoopback=true\n")
                                             << QStringList() << u"flag"_s << u"true"_s;
    QTest::newRow("loopback flag from environment")
        << QByteArray() << QStringList({u"KESTRIO_ALLOW_LOOPBACK_HTTP=1"_s}) << u"flag"_s << u"true"_s;
    QTest::newRow("certificate of analysis from file")
        << QByteArray("[demoDocuments]\ncertificateOfAnalysis=https://f.example/coa.pdf\n") << QStringList()
        << u"coa"_s << u"https://f.example/coa.pdf"_s;
    QTest::newRow("file keeps the other example documents")
        << QByteArray("[demoDocuments]\ncertificateOfAnalysis=https://f.example/coa.pdf\n") << QStringList()
        << u"sds"_s << u"https://documents.ostrel.example/demo/safety-data-sheet.pdf"_s;
    QTest::newRow("technical data sheet from file")
        << QByteArray("[demoDocuments]\ntechnicalDataSheet=https://f.example/tds.pdf\n") << QStringList()
        << u"tds"_s << u"https://f.example/tds.pdf"_s;
    QTest::newRow("certificate of analysis from environment")
        << QByteArray()
        << QStringList({u"KESTRIO_DEMO_CERTIFICATE_OF_ANALYSIS_URL=https://e.example/c.pdf"_s}) << u"coa"_s
        << u"https://e.example/c.pdf"_s;
    QTest::newRow("safety data sheet from environment")
        << QByteArray() << QStringList({u"KESTRIO_DEMO_SAFETY_DATA_SHEET_URL=https://e.example/s.pdf"_s})
        << u"sds"_s << u"https://e.example/s.pdf"_s;
    QTest::newRow("ISO certificate from environment")
        << QByteArray() << QStringList({u"KESTRIO_DEMO_ISO_CERTIFICATE_URL=https://e.example/i.pdf"_s})
        << u"iso"_s << u"https://e.example/i.pdf"_s;
    QTest::newRow("technical data sheet: environment wins over file")
        << QByteArray("[demoDocuments]\ntechnicalDataSheet=https://f.example/tds.pdf\n")
        << QStringList({u"KESTRIO_DEMO_TECHNICAL_DATA_SHEET_URL=https://e.example/t.pdf"_s}) << u"tds"_s
        << u"https://e.example/t.pdf"_s;
    QTest::newRow("unreadable file line is ignored")
        << QByteArray("garbage without section\n\0\xff", 27) << QStringList() << u"backend"_s
        << u"https://eorder.ostrel.example"_s;
}

void AppSettingsTest::layers()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QStringList, environment);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = userFile.isEmpty() ? QString() : writeFile(dir, userFile);
    QProcessEnvironment env;
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    const AppSettings settings = AppSettings::load(AppSettings::defaultsPath, path, env);

    QString actual;
    if (field == u"backend"_s)
        actual = settings.backendBaseUrl.toString();
    else if (field == u"crm"_s)
        actual = settings.crmBaseUrl.toString();
    else if (field == u"links"_s)
        actual = settings.linksUrl.toString();
    else if (field == u"token"_s)
        actual = settings.crmAccessToken;
    else if (field == u"demo1.password"_s)
        actual = settings.demo1.password;
    else if (field == u"demo1.email"_s)
        actual = settings.demo1.email;
    else if (field == u"demo2"_s)
        actual = settings.demo2.email + u' ' + settings.demo2.customerNumber + u' ' + settings.demo2.password;
    else if (field == u"coa"_s)
        actual = settings.demoDocuments.certificateOfAnalysis.toString();
    else if (field == u"sds"_s)
        actual = settings.demoDocuments.safetyDataSheet.toString();
    else if (field == u"iso"_s)
        actual = settings.demoDocuments.isoCertificate.toString();
    else if (field == u"tds"_s)
        actual = settings.demoDocuments.technicalDataSheet.toString();
    else if (field == u"flag"_s)
        actual = settings.allowPlainHttpOnLoopback ? u"true"_s : u"false"_s;
    QCOMPARE(actual, expected);
}

void AppSettingsTest::loadUsesTheUserConfigurationFolder()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString path = AppSettings::userFilePath();
    QVERIFY(path.endsWith(u"/kestrio.conf"_s));
    QVERIFY(path.contains(u"/.qttest/"_s));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[links]\nurl=https://user.example/links.json\n");
    }
    const AppSettings settings = AppSettings::load();
    QFile::remove(path);
    QCOMPARE(settings.linksUrl, QUrl(u"https://user.example/links.json"_s));
}

void AppSettingsTest::allowedServiceUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loopbackFlag");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << u"https://api.example"_s << false << true;
    QTest::newRow("http") << u"http://api.example"_s << false << false;
    QTest::newRow("http, flag, remote host") << u"http://api.example"_s << true << false;
    QTest::newRow("http loopback without flag") << u"http://127.0.0.1:8080"_s << false << false;
    QTest::newRow("http 127.0.0.1 with flag") << u"http://127.0.0.1:8080"_s << true << true;
    QTest::newRow("http 127.1.2.3 with flag") << u"http://127.1.2.3"_s << true << true;
    QTest::newRow("http ::1 with flag") << u"http://[::1]:9000"_s << true << true;
    QTest::newRow("http localhost with flag") << u"http://localhost:9000"_s << true << true;
    QTest::newRow("http lookalike host with flag") << u"http://127.0.0.1.evil.example"_s << true << false;
    QTest::newRow("http loopback in user part") << u"http://127.0.0.1@evil.example"_s << true << false;
    QTest::newRow("ftp") << u"ftp://api.example"_s << true << false;
    QTest::newRow("no host") << u"https://"_s << false << false;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("not a URL") << u"eorder.ostrel.example"_s << false << false;
}

void AppSettingsTest::allowedServiceUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, loopbackFlag);
    QFETCH(bool, allowed);
    AppSettings settings;
    settings.allowPlainHttpOnLoopback = loopbackFlag;
    QCOMPARE(settings.isAllowedServiceUrl(QUrl(url)), allowed);
}

void AppSettingsTest::problemsNameTheBadLocations()
{
    AppSettings settings = AppSettings::load(AppSettings::defaultsPath, QString(), QProcessEnvironment());
    settings.backendBaseUrl = QUrl(u"http://eorder.ostrel.example"_s);
    settings.crmBaseUrl = QUrl(u"https://user:secret@crm.example"_s);
    const QStringList problems = settings.problems();
    // A user part is refused like everywhere else a location is used, and its secret stays out.
    QCOMPARE(problems.size(), 2);
    QVERIFY(problems.first().startsWith(u"backend base location"_s));
    QVERIFY(problems.last().startsWith(u"CRM base location"_s));
    QVERIFY(!problems.last().contains(u"secret"_s));
    QVERIFY(!settings.isValid());
}

void AppSettingsTest::demoLogins_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("customerNumber");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("demo");
    QTest::newRow("first") << u"demo@kestrio.example"_s << u"900001"_s << u"Kestrio-Demo-1"_s << true;
    QTest::newRow("second") << u"demo.lab@kestrio.example"_s << u"900002"_s << u"Kestrio-Demo-2"_s << true;
    QTest::newRow("crossed") << u"demo@kestrio.example"_s << u"900002"_s << u"Kestrio-Demo-1"_s << false;
    QTest::newRow("wrong password") << u"demo@kestrio.example"_s << u"900001"_s << u"kestrio-demo-1"_s
                                    << false;
    QTest::newRow("e-mail in other case")
        << u"Demo@kestrio.example"_s << u"900001"_s << u"Kestrio-Demo-1"_s << false;
    QTest::newRow("all empty") << QString() << QString() << QString() << false;
}

void AppSettingsTest::demoLogins()
{
    QFETCH(QString, email);
    QFETCH(QString, customerNumber);
    QFETCH(QString, password);
    QFETCH(bool, demo);
    const AppSettings settings =
        AppSettings::load(AppSettings::defaultsPath, QString(), QProcessEnvironment());
    QCOMPARE(settings.isDemoLogin(email, customerNumber, password), demo);

    // A blanked demonstration log-in never matches empty fields.
    AppSettings blanked = settings;
    blanked.demo1 = DemoLogin();
    QVERIFY(!blanked.isDemoLogin(QString(), QString(), QString()));
}

void AppSettingsTest::debugTextRedactsSecrets()
{
    AppSettings settings = AppSettings::load(AppSettings::defaultsPath, QString(), QProcessEnvironment());
    settings.crmAccessToken = u"pat-na1-very-secret"_s;
    settings.crmBaseUrl = QUrl(u"https://user:pw-secret@crm.example"_s);
    QString debugText;
    QDebug(&debugText) << settings;
    for (const QString &text : {settings.toString(), debugText}) {
        QVERIFY2(!text.contains(u"secret"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"Kestrio-Demo"_s), qPrintable(text));
        QVERIFY(text.contains(u"<redacted>"_s));
        QVERIFY(text.contains(u"eorder.ostrel.example"_s));
    }
}

KESTRIO_TEST_GUILESS_MAIN(AppSettingsTest)
#include "tst_app_settings.moc"
