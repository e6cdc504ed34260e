/*
 * Builds an AppSettings in layers, starting from the default-constructed fields. It overlays the
 * defaults INI file, then the user INI file, then the process environment, and each later layer
 * overwrites what the earlier ones set. The file readers pass each field's current value as the
 * fallback, so a key missing from a file leaves the earlier layer's value in place. The
 * environment reader does the same by skipping blank variables. Validation through problems() and
 * the redacted debug text only read the finished struct.
 */
#include "platform/settings/app_settings.h"

#include "platform/http/service_location.h"

#include "platform/http/http_redaction.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace kestrio {
namespace {

// QSettings reads an unquoted value with commas as a list; a password may
// well contain one.
QString text(const QSettings &settings, const QString &key, const QString &fallback)
{
    // A missing key returns the fallback, which callers set to the field's current value. A key
    // that is present but empty does replace the field with an empty string.
    if (!settings.contains(key))
        return fallback;
    const QVariant value = settings.value(key);
    // Example: password=a,b comes back as the list [a, b] and is rejoined to "a,b". Unlike the
    // plain-string branch, the joined text is not trimmed.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString().trimmed();
}

QUrl url(const QString &value)
{
    // StrictMode makes QUrl mark malformed input as invalid instead of tolerantly correcting it.
    return QUrl(value.trimmed(), QUrl::StrictMode);
}

// Reads the group's email, customerNumber and password keys. Each key missing from the file keeps
// the login's current value.
void readDemo(const QSettings &file, const QString &group, DemoLogin &login)
{
    login.email = text(file, group + u"/email"_s, login.email);
    login.customerNumber = text(file, group + u"/customerNumber"_s, login.customerNumber);
    login.password = text(file, group + u"/password"_s, login.password);
}

void readDemoDocuments(const QSettings &file, DemoDocuments &documents)
{
    // The fallback is the current URL as text, so a missing key passes the earlier value through
    // toString and url() again.
    const auto read = [&file](const char *key, QUrl &address) {
        address = url(text(file, u"demoDocuments/"_s + QLatin1StringView(key), address.toString()));
    };
    read("certificateOfAnalysis", documents.certificateOfAnalysis);
    read("safetyDataSheet", documents.safetyDataSheet);
    read("isoCertificate", documents.isoCertificate);
    read("technicalDataSheet", documents.technicalDataSheet);
}

// A missing or empty path is skipped silently, so having no user file just keeps the earlier
// values. Only an existing file that cannot be read logs a warning.
void readFile(const QString &path, AppSettings &settings)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        qWarning() << "Settings file could not be read:" << path;
        return;
    }
    settings.backendBaseUrl = url(text(file, u"backend/baseUrl"_s, settings.backendBaseUrl.toString()));
    settings.crmBaseUrl = url(text(file, u"crm/baseUrl"_s, settings.crmBaseUrl.toString()));
    settings.crmAccessToken = text(file, u"crm/accessToken"_s, settings.crmAccessToken);
    settings.linksUrl = url(text(file, u"links/url"_s, settings.linksUrl.toString()));
    readDemo(file, u"demo1"_s, settings.demo1);
    readDemo(file, u"demo2"_s, settings.demo2);
    readDemoDocuments(file, settings.demoDocuments);
    // The empty fallback lets an absent key leave the earlier value untouched. Any present value
    // other than true or 1 (for example "yes") turns the switch off.
    const QString flag = text(file, u"testing/allowPlainHttpOnLoopback"_s, QString());
    if (!flag.isEmpty())
        settings.allowPlainHttpOnLoopback = flag == u"true"_s || flag == u"1"_s;
}

void readEnvironment(const QProcessEnvironment &environment, AppSettings &settings)
{
    // Each variable is trimmed and ignored when empty, so a blank exported variable cannot wipe a
    // value taken from the files. apply receives the trimmed text.
    const auto take = [&environment](const char *name, auto apply) {
        const QString value = environment.value(QString::fromLatin1(name)).trimmed();
        if (!value.isEmpty())
            apply(value);
    };
    take("KESTRIO_BACKEND_URL", [&](const QString &v) { settings.backendBaseUrl = url(v); });
    take("KESTRIO_CRM_URL", [&](const QString &v) { settings.crmBaseUrl = url(v); });
    take("KESTRIO_CRM_ACCESS_TOKEN", [&](const QString &v) { settings.crmAccessToken = v; });
    take("KESTRIO_LINKS_URL", [&](const QString &v) { settings.linksUrl = url(v); });
    take("KESTRIO_DEMO1_EMAIL", [&](const QString &v) { settings.demo1.email = v; });
    take("KESTRIO_DEMO1_CUSTOMER_NUMBER", [&](const QString &v) { settings.demo1.customerNumber = v; });
    take("KESTRIO_DEMO1_PASSWORD", [&](const QString &v) { settings.demo1.password = v; });
    take("KESTRIO_DEMO2_EMAIL", [&](const QString &v) { settings.demo2.email = v; });
    take("KESTRIO_DEMO2_CUSTOMER_NUMBER", [&](const QString &v) { settings.demo2.customerNumber = v; });
    take("KESTRIO_DEMO2_PASSWORD", [&](const QString &v) { settings.demo2.password = v; });
    DemoDocuments &documents = settings.demoDocuments;
    take("KESTRIO_DEMO_CERTIFICATE_OF_ANALYSIS_URL",
         [&](const QString &v) { documents.certificateOfAnalysis = url(v); });
    take("KESTRIO_DEMO_SAFETY_DATA_SHEET_URL", [&](const QString &v) { documents.safetyDataSheet = url(v); });
    take("KESTRIO_DEMO_ISO_CERTIFICATE_URL", [&](const QString &v) { documents.isoCertificate = url(v); });
    take("KESTRIO_DEMO_TECHNICAL_DATA_SHEET_URL",
         [&](const QString &v) { documents.technicalDataSheet = url(v); });
    // Same rule as the file key: 1 or true turns it on, and any other non-empty value turns it
    // off.
    take("KESTRIO_ALLOW_LOOPBACK_HTTP",
         [&](const QString &v) { settings.allowPlainHttpOnLoopback = v == u"1"_s || v == u"true"_s; });
}

QString demoText(const DemoLogin &login)
{
    // A switched-off login prints "off". A set one shows its email and customer number, with
    // HttpRedaction::placeholder in place of the password.
    if (!login.isSet())
        return u"off"_s;
    return login.email % u" / " % login.customerNumber % u" / " % HttpRedaction::placeholder;
}

} // namespace

AppSettings AppSettings::load()
{
    return load(defaultsPath, userFilePath(), QProcessEnvironment::systemEnvironment());
}

AppSettings AppSettings::load(const QString &defaultsFile, const QString &userFile,
                              const QProcessEnvironment &environment)
{
    AppSettings settings;
    // The order matters: the environment overrides the user file, which overrides the defaults
    // file.
    readFile(defaultsFile, settings);
    readFile(userFile, settings);
    readEnvironment(environment, settings);
    return settings;
}

QString AppSettings::userFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty writable location yields an empty path, which readFile treats as no user file.
    return folder.isEmpty() ? QString() : folder % u'/' % fileName;
}

bool AppSettings::isDemoLogin(const QString &email, const QString &customerNumber,
                              const QString &password) const
{
    // A slot only matches while all three of its fields are set, so empty typed fields never match
    // a switched-off slot.
    return demo1.matches(email, customerNumber, password) || demo2.matches(email, customerNumber, password);
}

bool AppSettings::isAllowedServiceUrl(const QUrl &url) const
{
    return ServiceLocation::isAllowed(url, allowPlainHttpOnLoopback);
}

QStringList AppSettings::problems() const
{
    QStringList result;
    // Each location that fails isAllowedServiceUrl adds one message, with the address as rendered
    // by HttpRedaction::url.
    const auto check = [&](const QUrl &url, const QString &what) {
        if (!isAllowedServiceUrl(url))
            result.append(what % u" must be an https address: " % HttpRedaction::url(url));
    };
    check(backendBaseUrl, u"backend base location"_s);
    check(crmBaseUrl, u"CRM base location"_s);
    check(linksUrl, u"links location"_s);
    return result;
}

QString AppSettings::toString() const
{
    // The token text is never included: an empty token prints "none", and any other prints the
    // placeholder. The loopback note appears only when the switch is on.
    return u"AppSettings(backend "_s % HttpRedaction::url(backendBaseUrl) % u", CRM "
           % HttpRedaction::url(crmBaseUrl) % u", CRM token "
           % (crmAccessToken.isEmpty() ? u"none"_s : HttpRedaction::placeholder) % u", links "
           % HttpRedaction::url(linksUrl) % u", demo 1 " % demoText(demo1) % u", demo 2 " % demoText(demo2)
           % (allowPlainHttpOnLoopback ? u", plain http on loopback allowed"_s : QString()) % u')';
}

QDebug operator<<(QDebug debug, const AppSettings &settings)
{
    // The saver restores the stream's spacing and quoting afterwards, so nospace and noquote do
    // not affect the caller's later output.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << settings.toString();
    return debug;
}

} // namespace kestrio
