#pragma once

#include <QUrl>

#include <chrono>

namespace kestrio {

// Options that every request of one HttpClient shares. A time-out of zero
// means no time-out.
struct BaseOptions {
    BaseOptions() = default;
    BaseOptions(QUrl url, std::chrono::milliseconds connect, std::chrono::milliseconds receive)
        : baseUrl(std::move(url))
        , connectTimeout(connect)
        , receiveTimeout(receive)
    {
    }

    QUrl baseUrl;
    std::chrono::milliseconds connectTimeout{30000};
    std::chrono::milliseconds receiveTimeout{30000};
    int minAcceptedStatus = 200;
    int maxAcceptedStatus = 299;

    [[nodiscard]] bool accepts(int status) const
    {
        return status >= minAcceptedStatus && status <= maxAcceptedStatus;
    }

    friend bool operator==(const BaseOptions &, const BaseOptions &) = default;
};

} // namespace kestrio
