/*
 * Fetches a document from a web address with a client of its own and saves it through
 * DocumentSave. isDirectDownloadUrl only looks for an http or https address anywhere in the
 * reference. downloadPdf also demands a strictly parsed, valid address with a host before it sends
 * anything. Every failure comes back as a DirectDownloadResult with success false and a text.
 */
#include "api/strategies/pdf_direct_download.h"

#include "api/strategies/live/document_save.h"
#include "platform/http/http_client.h"

#include <QUrl>

#include <memory>

namespace kestrio {

PdfDirectDownload::PdfDirectDownload(QString file)
    : m_file(std::move(file))
{
}

bool PdfDirectDownload::isDirectDownloadUrl() const
{
    // A plain substring test, so a reference that only mentions an address also counts.
    // downloadPdf then refuses whatever is not a well-formed address.
    return m_file.contains(QLatin1StringView("https://")) || m_file.contains(QLatin1StringView("http://"));
}

QCoro::Task<DirectDownloadResult> PdfDirectDownload::downloadPdf(QString localPath) const
{
    // A reference that merely mentions a web address is not fetched: only a
    // well-formed http(s) address with a host is.
    const QUrl url(m_file, QUrl::StrictMode);
    const bool webAddress = isDirectDownloadUrl() && url.isValid() && !url.host().isEmpty()
                            && (url.scheme() == u"https" || url.scheme() == u"http");
    if (!webAddress)
        co_return DirectDownloadResult{false, QStringLiteral("no url")};

    BaseOptions options;
    options.connectTimeout = connectTimeout;
    options.receiveTimeout = receiveTimeout;
    const auto client = std::make_shared<HttpClient>(options);
    RequestOptions request;
    request.method = QStringLiteral("GET");
    // The whole encoded address is the path, since this client's options set no baseUrl.
    request.path = url.toString(QUrl::FullyEncoded);

    HttpResult result = co_await client->request(request);
    if (!result.isOk())
        co_return DirectDownloadResult{false, result.error().toString()};
    // The only copy goes to the save, which gives it back off the UI thread.
    QByteArray document = result.response().data;
    // Dropping result leaves the save the only reference to the body's bytes.
    result = HttpResult();
    // An empty 2xx body is refused before the save, so the file at localPath is left as it was.
    if (document.isEmpty())
        co_return DirectDownloadResult{false, QStringLiteral("the document is empty")};
    QCoro::Task<std::optional<DocumentSaveFailure>> saving =
        DocumentSave::save(localPath, std::move(document), DocumentSave::Answer::document);
    const std::optional<DocumentSaveFailure> failure = co_await std::move(saving);
    // The failure text is passed on, and notWritten is flagged apart from other save failures.
    if (failure)
        co_return DirectDownloadResult{false, failure->text,
                                       failure->kind == DocumentSaveFailure::Kind::notWritten};
    co_return DirectDownloadResult{true, std::nullopt};
}

} // namespace kestrio
