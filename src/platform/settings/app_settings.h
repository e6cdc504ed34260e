#pragma once

#include "platform/settings/demo_documents.h"
#include "platform/settings/demo_login.h"

#include <QDebug>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kestrio {

// The settings read once at start, each layer over the one before:
// 1. the defaults compiled in from assets/config/kestrio.conf,
// 2. the user's kestrio.conf in the configuration folder
//    (QStandardPaths::AppConfigLocation),
// 3. the environment: KESTRIO_BACKEND_URL, KESTRIO_CRM_URL,
//    KESTRIO_CRM_ACCESS_TOKEN, KESTRIO_LINKS_URL,
//    KESTRIO_DEMO1_EMAIL / _CUSTOMER_NUMBER / _PASSWORD, the same for DEMO2,
//    KESTRIO_DEMO_CERTIFICATE_OF_ANALYSIS_URL, KESTRIO_DEMO_SAFETY_DATA_SHEET_URL,
//    KESTRIO_DEMO_ISO_CERTIFICATE_URL, KESTRIO_DEMO_TECHNICAL_DATA_SHEET_URL,
//    and KESTRIO_ALLOW_LOOPBACK_HTTP=1 (tests only). Empty variables are
//    ignored.
// The access token and the demonstration passwords are secrets: the debug
// text redacts them and nothing else prints them.
class AppSettings {
public:
    static inline const QString defaultsPath = QStringLiteral(":/assets/config/kestrio.conf");
    static inline const QString fileName = QStringLiteral("kestrio.conf");

    QUrl backendBaseUrl;
    QUrl crmBaseUrl;
    QString crmAccessToken;
    QUrl linksUrl;
    DemoLogin demo1;
    DemoLogin demo2;
    DemoDocuments demoDocuments;
    // Lets plain http reach a loopback host, for tests against local fake
    // servers. Never set by the shipped defaults.
    bool allowPlainHttpOnLoopback = false;

    // The three layers as above.
    [[nodiscard]] static AppSettings load();
    // The same with the places given (an empty userFile skips that layer).
    [[nodiscard]] static AppSettings load(const QString &defaultsFile, const QString &userFile,
                                          const QProcessEnvironment &environment);
    // Where the user's file is looked for.
    [[nodiscard]] static QString userFilePath();

    // Whether the typed log-in is one of the two demonstration log-ins.
    [[nodiscard]] bool isDemoLogin(const QString &email, const QString &customerNumber,
                                   const QString &password) const;

    // https with a host; plain http only to a loopback host and only when
    // allowPlainHttpOnLoopback is set.
    [[nodiscard]] bool isAllowedServiceUrl(const QUrl &url) const;
    // What keeps these settings from being used: one text per bad location
    // (backend, CRM, links). Empty when all is well.
    [[nodiscard]] QStringList problems() const;
    [[nodiscard]] bool isValid() const { return problems().isEmpty(); }

    // For the debug console: secrets redacted.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const AppSettings &, const AppSettings &) = default;
};

QDebug operator<<(QDebug debug, const AppSettings &settings);

} // namespace kestrio
