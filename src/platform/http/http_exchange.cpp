#include "platform/http/http_exchange.h"

#include "platform/http/http_redaction.h"
#include "platform/memory/fault_in_later.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace kestrio {

namespace {

// A collected body after a worker unpacked it.
struct Unpacked {
    QByteArray data;
    ContentDecoder::Verdict verdict = ContentDecoder::Verdict::whole;
    QString error;
};

// Allocates nothing: it also stands for an unpacking that ran out of memory.
void markUnusable(Unpacked &unpacked, const QString &error) noexcept
{
    unpacked.data = QByteArray();
    unpacked.verdict = ContentDecoder::Verdict::damaged;
    unpacked.error = error;
}

void unpackUnlessStopped(const QByteArray &packed, const QByteArrayList &codings,
                         const std::atomic_bool &stop, Unpacked &unpacked)
{
    // The decoder looks at the flag between its steps, so that a stop is seen
    // within a few milliseconds whatever the body's shape.
    ContentDecoder decoder(codings, &stop);
    decoder.write(packed, unpacked.data);
    unpacked.verdict = decoder.verdict();
    unpacked.error = decoder.errorString();
    if (unpacked.verdict != ContentDecoder::Verdict::whole)
        unpacked.data = QByteArray();
    // Grown by doubling: what it holds beyond its size would stay with the
    // answer for as long as the answer is kept.
    unpacked.data.squeeze();
}

} // namespace

HttpExchange::HttpExchange(QNetworkReply *reply, RequestOptions options, BaseOptions base)
    : m_reply(reply)
    , m_options(std::move(options))
    , m_base(base)
{
    // The network thread hands the answer over in pieces of at most this
    // size, so that taking one in never holds this thread up for long.
    constexpr qint64 handOverBytes = 256 * 1024;
    reply->setReadBufferSize(handOverBytes);
    // A peer can measure a time-out: coarse timers fire up to 5 % early.
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setTimerType(Qt::PreciseTimer);
    m_receiveTimer.setSingleShot(true);
    m_receiveTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { abortWith(Abort::connectTimeout); });
    connect(&m_receiveTimer, &QTimer::timeout, this, [this] { abortWith(Abort::receiveTimeout); });

    // QNetworkReply tells nothing when a plain TCP connection is made. The
    // connection is known to be up once the TLS handshake is done or the
    // request body has gone out; any sign of an answer counts too. A bodiless
    // plain-http request therefore stays in the connect phase until the
    // answer begins.
    connect(reply, &QNetworkReply::encrypted, this, &HttpExchange::onConnected);
    connect(reply, &QNetworkReply::requestSent, this, &HttpExchange::onConnected);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0)
            onConnected();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onConnected);
    connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::onData);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);

    const auto connectTimeout = m_options.connectTimeout.value_or(m_base.connectTimeout);
    if (connectTimeout.count() > 0) {
        m_connectTimer.setInterval(connectTimeout);
        m_connectTimer.start();
    }
}

HttpExchange::~HttpExchange()
{
    *m_stopUnpacking = true;
    if (m_reply) {
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpExchange::cancel()
{
    abortWith(Abort::cancel);
}

HttpResult HttpExchange::result() const
{
    Q_ASSERT(m_result);
    return *m_result;
}

void HttpExchange::onConnected()
{
    if (m_connected || isDone())
        return;
    m_connected = true;
    m_connectTimer.stop();
    const auto receiveTimeout = m_options.receiveTimeout.value_or(m_base.receiveTimeout);
    if (receiveTimeout.count() > 0) {
        m_receiveTimer.setInterval(receiveTimeout);
        m_receiveTimer.start();
    }
}

void HttpExchange::onData()
{
    if (!m_reply || isDone())
        return;
    onConnected();
    if (m_receiveTimer.interval() > 0)
        m_receiveTimer.start();
    readIntoBody();
}

void HttpExchange::readIntoBody()
{
    // Straight into the body, reserved at the announced length: a large
    // answer arrives in many pieces, and a temporary per piece or a body
    // grown piece by piece would copy it again (into fresh pages) on this
    // thread.
    constexpr qint64 largestReserve = qint64(256) * 1024 * 1024;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    if (m_data.isEmpty()) {
        const qint64 announced = announcedLength().value_or(0);
        if (announced > available && announced <= largestReserve) {
            m_data.reserve(announced);
            m_faultedInTo = 0;
        }
    }
    const qsizetype at = m_data.size();
    m_data.resize(at + available);
    const qint64 read = std::max<qint64>(0, m_reply->read(m_data.data() + at, available));
    m_data.resize(at + read);
    // The reserved body's pages are faulted in on a worker a few MiB ahead of what has
    // arrived, not on this thread as each piece is written; no further ahead, so that an
    // announced length that never arrives costs no more than that.
    constexpr qsizetype faultedAhead = qsizetype(8) * 1024 * 1024;
    if (m_faultedInTo >= 0 && m_data.capacity() - m_data.size() > faultedAhead / 8
        && m_faultedInTo < m_data.size() + faultedAhead / 2) {
        const qsizetype from = std::max(m_faultedInTo, m_data.size());
        const qsizetype to = std::min(m_data.capacity(), from + faultedAhead);
        faultInLater(m_data.constData() + from, to - from);
        m_faultedInTo = to;
    }
    m_bodySize += read;
}

void HttpExchange::abortWith(Abort reason)
{
    if (isDone() || m_abort != Abort::none)
        return;
    m_abort = reason;
    if (m_reply && m_reply->isRunning())
        m_reply->abort(); // emits finished, which reports the reason
    else
        onFinished();
}

int HttpExchange::statusCode() const
{
    if (!m_reply)
        return 0;
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<qint64> HttpExchange::announcedLength() const
{
    if (!m_reply)
        return std::nullopt;
    // A chunked body ends with its last chunk, and a Content-Length beside it
    // counts for nothing. Qt 6.4 does not always hold a chunked body to its last
    // chunk (it can finish one whose connection closed within it without an
    // error); a packed body's own end tells that, a plain one's nothing does.
    if (m_reply->rawHeader("Transfer-Encoding").toLower().contains("chunked"))
        return std::nullopt;
    bool known = false;
    const qint64 announced = m_reply->rawHeader("Content-Length").trimmed().toLongLong(&known);
    if (!known)
        return std::nullopt;
    return announced;
}

bool HttpExchange::isCutShort() const
{
    // Qt 6.4 may end a reply without an error when the connection closes
    // within a body whose length was announced; the length tells. Qt hands the
    // body over as it came (the client names the codings it accepts, so Qt
    // leaves unpacking to it), and the length counts those bytes, packed or not.
    if (!hasBody())
        return false;
    const std::optional<qint64> announced = announcedLength();
    return announced && m_bodySize < *announced;
}

bool HttpExchange::hasBody() const
{
    if (!m_reply || m_options.method == u"HEAD")
        return false;
    const int status = statusCode();
    return status != 204 && status != 304;
}

QByteArrayList HttpExchange::codings() const
{
    if (!hasBody())
        return QByteArrayList();
    return ContentDecoder::codings(m_reply->rawHeader("Content-Encoding"));
}

QByteArray HttpExchange::refusedTransferCoding() const
{
    if (!hasBody())
        return QByteArray();
    // Qt undoes chunked alone and hands over what any other coding packed as
    // if it were the body. identity, left out like a Content-Encoding's,
    // changes no byte.
    for (const QByteArray &coding : ContentDecoder::codings(m_reply->rawHeader("Transfer-Encoding"))) {
        if (coding != "chunked")
            return coding;
    }
    return QByteArray();
}

QString HttpExchange::codingRefusal() const
{
    if (const QByteArray transferCoding = refusedTransferCoding(); !transferCoding.isEmpty())
        return u"the body is sent in the transfer coding " % QString::fromLatin1(transferCoding)
               % u", which was not asked for";
    return ContentDecoder::refusal(codings());
}

QString HttpExchange::failureAfterStatus(const QString &what) const
{
    return what % u" after status " % QString::number(statusCode()) % u": "
           % HttpRedaction::url(m_options.url());
}

Response HttpExchange::makeResponse() const
{
    Response response;
    // Packed bytes are never handed out: a body that was not unpacked whole
    // is left out.
    if (m_unpackVerdict)
        response.data = m_unpacked;
    else if (codings().isEmpty() && refusedTransferCoding().isEmpty())
        response.data = m_data;
    response.requestOptions = m_options;
    if (m_reply) {
        response.statusCode = statusCode();
        response.statusMessage =
            QString::fromLatin1(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        for (const auto &pair : m_reply->rawHeaderPairs())
            response.headers.append({pair.first, pair.second});
        response.isRedirect = response.statusCode >= 300 && response.statusCode < 400
                              && !m_reply->rawHeader("Location").isEmpty();
    }
    return response;
}

HttpError HttpExchange::makeError(HttpErrorKind kind, const QString &message, bool withResponse) const
{
    HttpError error;
    error.kind = kind;
    error.requestOptions = m_options;
    error.message = message;
    error.receivedStatus = statusCode();
    if (withResponse)
        error.response = makeResponse();
    return error;
}

void HttpExchange::onFinished()
{
    if (isDone())
        return;
    m_connectTimer.stop();
    m_receiveTimer.stop();
    // What is left is taken in without restarting the receive time-out: the
    // answer is all here, and its unpacking may take longer than that.
    if (m_reply && m_reply->bytesAvailable() > 0 && m_abort == Abort::none)
        readIntoBody();

    const QString where = HttpRedaction::url(m_options.url());
    const int status = statusCode();
    const bool hasResponse = status > 0;
    const auto networkError = m_reply ? m_reply->error() : QNetworkReply::OperationCanceledError;

    switch (m_abort) {
    case Abort::connectTimeout:
        finish(
            makeError(HttpErrorKind::connectTimeout,
                      u"no connection within "
                          % QString::number(m_options.connectTimeout.value_or(m_base.connectTimeout).count())
                          % u" ms: " % where,
                      false));
        return;
    case Abort::receiveTimeout:
        finish(
            makeError(HttpErrorKind::receiveTimeout,
                      u"no data within "
                          % QString::number(m_options.receiveTimeout.value_or(m_base.receiveTimeout).count())
                          % u" ms: " % where,
                      hasResponse));
        return;
    case Abort::cancel:
        finish(makeError(HttpErrorKind::cancel, u"cancelled: " % where, hasResponse));
        return;
    case Abort::none:
        break;
    }

    if (!hasResponse) {
        const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(networkError);
        const HttpErrorKind kind = networkError == QNetworkReply::OperationCanceledError
                                       ? HttpErrorKind::cancel
                                       : HttpErrorKind::other;
        finish(
            makeError(kind, QString::fromLatin1(name ? name : "UnknownNetworkError") % u": " % where, false));
        return;
    }
    // The body is unpacked once it is complete, off this thread: an error
    // answer's too, since the error mapping may read it.
    const QByteArrayList packedIn = codings();
    const bool undoable = codingRefusal().isEmpty();
    const bool toUnpack = !packedIn.isEmpty() && undoable && !m_data.isEmpty() && !m_unpackVerdict;
    if (!m_base.accepts(status)) {
        if (toUnpack) {
            unpackBody(packedIn);
            return;
        }
        // One that cannot be unpacked whole goes without its body.
        finish(makeError(HttpErrorKind::badResponse, u"status " % QString::number(status) % u": " % where,
                         true));
        return;
    }
    // An accepted status whose body broke off is not a success. Content and
    // server errors only restate the status, which the caller accepts.
    const bool restatesStatus = (networkError >= QNetworkReply::ContentAccessDenied
                                 && networkError <= QNetworkReply::UnknownContentError)
                                || (networkError >= QNetworkReply::InternalServerError
                                    && networkError <= QNetworkReply::UnknownServerError);
    // A connection that broke while the body was arriving gave no answer: the
    // part that came is left out, so that the failure reads as a lost
    // connection, not as an answer that could not be read.
    const bool connectionBroke = networkError >= QNetworkReply::ConnectionRefusedError
                                 && networkError <= QNetworkReply::UnknownNetworkError;
    if (networkError != QNetworkReply::NoError && !restatesStatus) {
        const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(networkError);
        finish(makeError(HttpErrorKind::other,
                         QString::fromLatin1(name ? name : "UnknownNetworkError") % u" after status "
                             % QString::number(status) % u": " % where,
                         !connectionBroke));
        return;
    }
    if (isCutShort()) {
        finish(makeError(HttpErrorKind::other,
                         u"the connection closed within the body after status " % QString::number(status)
                             % u": " % where,
                         false));
        return;
    }
    // An answer packed in a coding that was not asked for, or in too many,
    // cannot be read; the server did answer, so the response stays, without
    // its body.
    if (!undoable) {
        finish(makeError(HttpErrorKind::other, failureAfterStatus(codingRefusal()), true));
        return;
    }
    if (toUnpack) {
        unpackBody(packedIn);
        return;
    }
    const ContentDecoder::Verdict verdict = m_unpackVerdict.value_or(ContentDecoder::Verdict::whole);
    // A packed stream that stops before its end (and its check) lost the rest
    // of the body, however the body was framed: as a length cut short above.
    if (verdict == ContentDecoder::Verdict::cutShort) {
        finish(makeError(
            HttpErrorKind::other,
            failureAfterStatus(u"the connection closed within the body (its "
                               % QString::fromLatin1(m_reply->rawHeader("Content-Encoding").trimmed())
                               % u" stream stops before its end)"),
            false));
        return;
    }
    if (verdict == ContentDecoder::Verdict::damaged) {
        finish(makeError(HttpErrorKind::other,
                         failureAfterStatus(u"the body cannot be unpacked (" % m_unpackError % u')'), true));
        return;
    }
    finish(makeResponse());
}

void HttpExchange::unpackBody(const QByteArrayList &packedIn)
{
    // Filled by the worker before it finishes the promise, read here only after that.
    auto unpacked = std::make_shared<Unpacked>();
    auto promise = std::make_shared<QPromise<void>>();
    // A child: an exchange destroyed meanwhile takes the watcher, and with it
    // the continuation, along.
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, unpacked] {
        watcher->deleteLater();
        if (isDone()) // cancelled meanwhile
            return;
        m_unpackVerdict = unpacked->verdict;
        m_unpacked = std::move(unpacked->data);
        m_unpackError = std::move(unpacked->error);
        m_data = QByteArray();
        onFinished();
    });
    // The clients that run the request may outlive the program's event loop
    // (a task that nobody resumes any more keeps them), and the application
    // waits for the pool before it ends: a quit stops the worker itself.
    connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, watcher,
        [stop = m_stopUnpacking] { *stop = true; }, Qt::DirectConnection);
    promise->start();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start(
        [promise, unpacked, packedIn, packed = m_data, stop = m_stopUnpacking] {
            // Anything thrown out of a pool thread ends the program; here it
            // makes the answer unusable instead.
            try {
                unpackUnlessStopped(packed, packedIn, *stop, *unpacked);
            } catch (const std::bad_alloc &) {
                markUnusable(*unpacked, QStringLiteral("out of memory"));
            } catch (...) {
                markUnusable(*unpacked, QStringLiteral("the unpacking failed"));
            }
            promise->finish();
        });
}

void HttpExchange::finish(HttpResult result)
{
    *m_stopUnpacking = true;
    m_result = std::move(result);
    QMetaObject::invokeMethod(this, &HttpExchange::done, Qt::QueuedConnection);
}

} // namespace kestrio
