#pragma once

#include "platform/http/http_error.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace kestrio {

class AppSettings;

struct CrmRequestOutcome {
    enum class Kind { sent, contactNotFound, noContactId, notConfigured, failed };
    Kind kind = Kind::failed;
    // The HTTP client's error of a `failed` call; none when the failure was
    // not the client's (a body that could not be built, an unexpected failure).
    std::optional<HttpError> error;
};

// Sends a request for a quote to the CRM: finds the contact by e-mail address,
// then creates a deal attached to it. The access token goes only to the
// configured https CRM host and is never logged or shown; nothing throws.
class CrmRequestSender {
public:
    // What the sender takes from the settings.
    struct Config {
        QUrl baseUrl;
        QString accessToken;
        // Test-only: lets plain http reach a loopback host.
        bool allowLoopbackHttp = false;
        std::chrono::milliseconds connectTimeout{90000};
        std::chrono::milliseconds receiveTimeout{60000};
    };

    // Makes its own HTTP clients, CrmContactsApi and CrmDealsApi.
    explicit CrmRequestSender(const AppSettings &settings);
    explicit CrmRequestSender(Config config);
    ~CrmRequestSender();
    CrmRequestSender(const CrmRequestSender &) = delete;
    CrmRequestSender &operator=(const CrmRequestSender &) = delete;

    // The sender may be destroyed while this runs: the task keeps what it needs.
    [[nodiscard]] QCoro::Task<CrmRequestOutcome> send(QString email, QString descriptionJson);

    // Whether the token may be sent to baseUrl: https with a host, or, when
    // allowed for tests, http to a loopback host.
    [[nodiscard]] static bool isAcceptableBaseUrl(const QUrl &baseUrl, bool allowLoopbackHttp);

private:
    struct State;
    static QCoro::Task<CrmRequestOutcome> sendWith(std::shared_ptr<const State> state, QString email,
                                                   QString descriptionJson);

    std::shared_ptr<const State> m_state;
};

} // namespace kestrio
