/*
 * Builds the list of security schemes the CRM operations declare, and wraps the record client's
 * postRecord so each CRM POST passes that list. Each scheme is a QVariantMap of type and name,
 * with key name and placement added for the API-key kinds.
 */
#pragma once

#include "platform/records/client/record_operation.h"

#include <QVariantList>
#include <QVariantMap>

namespace crm_common {

// The security schemes that both CRM operations list for the interceptors.
inline QVariantList crmSecuritySchemes()
{
    // Helper for the API-key form: the scheme's name, the key's name and where the key travels
    // (query or header).
    const auto apiKey = [](const char *name, const char *keyName, const char *where) {
        return QVariantMap{{QStringLiteral("type"), QStringLiteral("apiKey")},
                           {QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("keyName"), QString::fromLatin1(keyName)},
                           {QStringLiteral("where"), QString::fromLatin1(where)}};
    };
    // Order: one query-string API key, then oauth2 with no key fields, then two header API keys.
    return {apiKey("hapikey", "hapikey", "query"),
            QVariantMap{{QStringLiteral("type"), QStringLiteral("oauth2")},
                        {QStringLiteral("name"), QStringLiteral("oauth2")}},
            apiKey("private_apps", "private-app", "header"),
            apiKey("private_apps_legacy", "private-app-legacy", "header")};
}

// One CRM operation: the client packages' record operation with the four
// security schemes that both CRM operations list.
template <class ResponseModel, class RequestModel, class P>
QCoro::Task<kestrio::records::RecordResult<ResponseModel>>
postOperation(std::shared_ptr<kestrio::HttpClient> client, const kestrio::records::Registry<P> &registry,
              QString path, QMap<QString, QString> headers, RequestModel request,
              kestrio::records::OperationEffect effect)
{
    // Only adds the schemes; path, headers, request and effect are forwarded unchanged.
    return kestrio::records::postRecord<ResponseModel>(std::move(client), registry, std::move(path),
                                                       std::move(headers), crmSecuritySchemes(),
                                                       std::move(request), effect);
}

} // namespace crm_common
