/*
 * Exercises HttpClient end to end against servers on 127.0.0.1. The servers are a LocalHttpServer
 * rebuilt before each test and dropped after it, HangUpServer instances that send a fixed raw
 * answer, and the local SilentServer and DrippingServer for stalls and slow bodies. Each test
 * builds a client from BaseOptions (base URL, then connect and receive time-outs, as these tests
 * use them) and runs one request to its end with QCoro::waitFor. It then checks either the
 * Response or the HttpError's kind, status, kept response and message. framedAnswer and
 * compressedAnswerCutInHalf write raw HTTP/1.1 answers byte for byte, so framing, content codings
 * and truncation are set exactly.
 */
#include "platform/http/content_decoder.h"
#include "platform/http/http_client.h"
#include "platform/http/one_shot_body.h"
#include "support/hang_up_server.h"
#include "support/local_http_server.h"
#include "support/packed_body.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace kestrio;
using namespace kestrio::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Adds its name to the "X-Trace" header, or rejects the request.
class TracingInterceptor : public RequestInterceptor {
public:
    // reject defaults to false, so an interceptor built with a name alone only appends to the
    // trace and never stops a request.
    explicit TracingInterceptor(QString name, bool reject = false)
        : m_name(std::move(name))
        , m_reject(reject)
    {
    }
    // Counts the call before anything else, so calls shows that the client reached this
    // interceptor even when it rejects. A returned error ends the request, as
    // rejectingInterceptorStopsTheRequest checks, while std::nullopt lets it go on with the edited
    // options.
    std::optional<HttpError> onRequest(RequestOptions &options) override
    {
        ++calls;
        if (m_reject) {
            HttpError error;
            // The message names the interceptor, so a test can tell which one in the chain
            // refused: "rejected by guard".
            error.message = u"rejected by "_s + m_name;
            return error;
        }
        // Builds on what earlier interceptors wrote. With no header yet the name stands alone;
        // after "first" runs, "second" makes it "first,second".
        const QString trace = options.headers.value(u"X-Trace"_s);
        options.headers.insert(u"X-Trace"_s, trace.isEmpty() ? m_name : trace + u',' + m_name);
        return std::nullopt;
    }
    // Public so tests can read how often the client called this interceptor; an interceptor after
    // a rejecting one must stay at 0.
    int calls = 0;

private:
    QString m_name;
    bool m_reject;
};

// Accepts connections and keeps them open without a word, or sends a fixed
// beginning of an answer and then nothing more.
class SilentServer : public QTcpServer {
public:
    // With an empty greeting no readyRead handler is attached, so accepted sockets stay open and
    // silent until the client gives up.
    explicit SilentServer(QByteArray greeting = QByteArray())
        : m_greeting(std::move(greeting))
    {
        // Loops because one newConnection signal can stand for several pending sockets. Accepted
        // sockets are children of the server and go away with it.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                if (!m_greeting.isEmpty()) {
                    // Each time request bytes arrive they are drained and the same greeting is
                    // written back. The socket is the context object, so the connection ends with
                    // the socket.
                    connect(socket, &QTcpSocket::readyRead, socket, [socket, this] {
                        socket->readAll();
                        socket->write(m_greeting);
                    });
                }
            }
        });
    }
    // The path is always /slow. The scheme lets a TLS client be aimed at this plain TCP listener,
    // whose silence never finishes a handshake.
    QString url(const QString &scheme = u"http"_s) const
    {
        return scheme + u"://127.0.0.1:"_s + QString::number(serverPort()) + u"/slow"_s;
    }

private:
    QByteArray m_greeting;
};

// Answers one request on 127.0.0.1 from a thread of its own: the head of a 200 answer at
// once, then the body a byte at a time, one every gap. The pace is the server's alone, so
// it holds while the client's thread is held up.
class DrippingServer {
public:
    // The thread is created here but not started. Its lambda captures this, so the object must
    // outlive the thread, which the destructor's wait keeps true.
    DrippingServer(QByteArray body, std::chrono::milliseconds gap)
        : m_thread(QThread::create([this, body = std::move(body), gap] { serve(body, gap); }))
    {
    }
    // Joins the serving thread so the captured this stays valid for all of serve; for a thread
    // never started, wait returns at once.
    ~DrippingServer() { m_thread->wait(); }

    // Listens on a free port; false when that fails.
    bool start()
    {
        // Runs serve on the new thread; the test thread then blocks below until the listen attempt
        // is over.
        m_thread->start();
        // acquire returns only after serve has bound a port or failed, so m_port is settled before
        // it is read.
        m_listening.acquire();
        // A port of 0 means listen failed, and serve has already returned.
        return m_port != 0;
    }
    [[nodiscard]] QString url() const
    {
        // The path /drip is fixed; serve answers whatever path the request names.
        return u"http://127.0.0.1:"_s + QString::number(m_port) + u"/drip"_s;
    }

private:
    // Uses only blocking socket calls on its own thread, so it needs no event loop, and the pace
    // of the body does not depend on the test thread's event loop.
    void serve(const QByteArray &body, std::chrono::milliseconds gap)
    {
        QTcpServer server;
        // Listens on any free port of the local address; m_port stays 0 if that fails.
        if (server.listen(QHostAddress::LocalHost))
            m_port = server.serverPort();
        // Released on failure too, so start never waits forever.
        m_listening.release();
        // The 10-second wait keeps the thread from hanging when no client ever connects; the
        // destructor then joins without delay.
        if (m_port == 0 || !server.waitForNewConnection(10000))
            return;
        // The unique_ptr owns the accepted socket, so it is freed on every return path below.
        const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray request;
        // Reads until the blank line that ends the request head; any request body is not looked
        // at.
        while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(10000))
            request += socket->readAll();
        // Content-Length is the full body size, so the client cannot take the body as complete
        // before its last byte.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n");
        // Flushes the head before the first gap, so the client has its status at once and then
        // waits only on body bytes.
        socket->waitForBytesWritten(10000);
        // A client that gave up has closed the connection: the rest goes nowhere.
        for (qsizetype at = 0; at < body.size() && socket->state() == QAbstractSocket::ConnectedState; ++at) {
            // Sleeps before each byte: the 25-byte body at 100 ms gaps takes about 2.5 s in all.
            QThread::msleep(gap.count());
            socket->write(body.constData() + at, 1);
            socket->waitForBytesWritten(10000);
        }
        // Gives the client up to 10 seconds to close before the socket and server are destroyed.
        socket->waitForDisconnected(10000);
    }

    // Const, so the thread is never replaced after construction and the destructor always has one
    // to join.
    const std::unique_ptr<QThread> m_thread;
    // Released once by serve after its listen attempt, successful or not.
    QSemaphore m_listening;
    // Written on the serving thread and read on the test thread; the semaphore's release and
    // acquire order the write before start reads it.
    std::atomic<quint16> m_port = 0;
};

// A reply with silent set, for tests that need the request taken by LocalHttpServer with no
// answer; the time-out and cancel tests below rely on this.
LocalHttpServer::Reply silentReply()
{
    LocalHttpServer::Reply reply;
    reply.silent = true;
    return reply;
}

// The head of a 200 answer in that content encoding ("gzip" or "deflate"), with the
// length of the whole compressed body, followed by only the first half of that body:
// a server that compresses whatever it was asked for and hangs up halfway.
QByteArray compressedAnswerCutInHalf(const QByteArray &encoding)
{
    // Builds 40000 letters that are the same on every run.
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text.append(char('a' + (i * 7919 + i / 13) % 26));
    // qCompress gives the length (4 bytes) and a zlib stream: a 2-byte head, the
    // deflate data and a 4-byte check sum.
    const QByteArray zlib = qCompress(text).mid(4);
    QByteArray body;
    if (encoding == "gzip") {
        // Puts a fixed 10-byte head before the deflate data that sits between the zlib head and
        // its check sum. mid(2, size - 6) takes exactly those middle bytes.
        body = QByteArray::fromHex("1f8b0800000000000003") + zlib.mid(2, zlib.size() - 6);
        body.append(8, '\0'); // check sum and length, never reached
    } else {
        body = zlib;
    }
    // Content-Length counts the whole compressed body, yet only body.size() / 2 bytes follow: a
    // 1000-byte body announces 1000 and sends 500.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Encoding: " + encoding
           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body.left(body.size() / 2);
}

// How a raw answer marks the end of its body.
enum class BodyFraming {
    length,          // a Content-Length of the bytes sent
    chunked,         // chunks and the last chunk
    chunkedUnended,  // chunks, and the connection closes before the last chunk
    connectionClose, // no length: the connection closing ends the body
};

// A raw HTTP/1.1 answer: the status line's rest ("200 OK"), the header lines
// (each ending in CRLF) and the body, framed that way; a chunked body under
// that Transfer-Encoding.
QByteArray framedAnswer(const QByteArray &status, const QByteArray &headers, const QByteArray &body,
                        BodyFraming framing, const QByteArray &transferEncoding = "chunked")
{
    // headers must already end in CRLF; each framing case adds its own header line and then the
    // blank line.
    QByteArray answer = "HTTP/1.1 " + status + "\r\n" + headers;
    switch (framing) {
    case BodyFraming::length:
        // Content-Length is the size of body as sent, so with a content coding it counts the
        // packed bytes.
        return answer + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    case BodyFraming::connectionClose:
        // No length header, so only the connection closing marks where the body ends.
        return answer + "Connection: close\r\n\r\n" + body;
    case BodyFraming::chunked:
    case BodyFraming::chunkedUnended:
        // The transferEncoding parameter names the coding list, so a caller can announce for
        // example "gzip, chunked" while the chunks themselves stay plain.
        answer += "Transfer-Encoding: " + transferEncoding + "\r\n\r\n";
        // Splits the body into chunks of 4000 bytes with hex sizes: a 9000-byte body gives chunks
        // of fa0, fa0 and 3e8 bytes.
        for (qsizetype at = 0; at < body.size(); at += 4000) {
            const QByteArray chunk = body.mid(at, 4000);
            answer += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        // Only chunked gets the zero-size last chunk; chunkedUnended leaves it off, so the answer
        // stops after the last data chunk.
        if (framing == BodyFraming::chunked)
            answer += "0\r\n\r\n";
        return answer;
    }
    // Reached only for a value outside the enum; it keeps every path returning a value.
    return answer;
}

} // namespace

// Holds the test slots, which QtTest runs in declared order with init before and cleanup after
// each one.
class HttpClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Turns on QStandardPaths test mode for the whole run, so standard locations resolve to test
    // directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void acceptedStatusesReturnTheResponse_data();
    void acceptedStatusesReturnTheResponse();
    void otherStatusesCarryTheResponse_data();
    void otherStatusesCarryTheResponse();
    void acceptedRangeComesFromBaseOptions();
    void redirectsAreNotFollowed();
    void sendsMethodBodyHeadersAndQuery();
    void joinsBaseUrlAndPath_data();
    void joinsBaseUrlAndPath();
    void refusesOtherSchemes_data();
    void refusesOtherSchemes();
    void refusesHeadersWithLineBreaks_data();
    void refusesHeadersWithLineBreaks();
    void silentServerRunsIntoReceiveTimeout();
    void stalledBodyRunsIntoReceiveTimeout();
    void bodyDrippingWithinTheReceiveTimeoutArrivesWhole();
    void receiveTimeoutCanBeOverriddenPerRequest();
    void tlsHandshakeThatNeverEndsRunsIntoConnectTimeout();
    void refusedPortIsOther();
    void droppedConnectionSendsOnlyRepeatableRequestsAgain_data();
    void droppedConnectionSendsOnlyRepeatableRequestsAgain();
    void oneShotBodyRewindsOnlyWhileUntouched();
    void answerCutShortIsNoAnswer_data();
    void answerCutShortIsNoAnswer();
    void chunkedAnswerIgnoresItsContentLength_data();
    void chunkedAnswerIgnoresItsContentLength();
    void packedAnswerGivesThePlainBody_data();
    void packedAnswerGivesThePlainBody();
    void packedStreamCutShortIsNoAnswer_data();
    void packedStreamCutShortIsNoAnswer();
    void damagedPackedAnswerIsUnusable_data();
    void damagedPackedAnswerIsUnusable();
    void codingNotAskedForIsRefused_data();
    void codingNotAskedForIsRefused();
    void transferCodingOtherThanChunkedIsRefused_data();
    void transferCodingOtherThanChunkedIsRefused();
    void answerThatUnpacksToTooMuchIsUnusable_data();
    void answerThatUnpacksToTooMuchIsUnusable();
    void bodylessAnswersHaveNothingToUnpack_data();
    void bodylessAnswersHaveNothingToUnpack();
    void interceptorsRunInOrder();
    void rejectingInterceptorStopsTheRequest();
    void cancelAllEndsWithCancel();
    void destroyingTheClientEndsWithCancel();
    void debugTextRedactsCredentials();

private:
    // Run after a request that must never have left; it fails the test if anything reached the
    // server first.
    void expectOnlyALaterRequest();

    // Recreated by init for every test, so handlers and recorded requests never carry over from
    // one test to the next.
    std::unique_ptr<LocalHttpServer> m_server;
};

void HttpClientTest::init()
{
    // A fresh server per test, with no handler and no recorded requests.
    m_server = std::make_unique<LocalHttpServer>();
    // A failed start stops the test before it runs.
    QVERIFY(m_server->start());
}

void HttpClientTest::cleanup()
{
    // Stops the server here, before the next init makes a fresh one.
    m_server.reset();
}

// A request that never left has no event to wait for; one sent later by a
// plain client is answered only after the server took what came before it.
void HttpClientTest::expectOnlyALaterRequest()
{
    // A client with no interceptors and ordinary headers, so its request reaches the server.
    HttpClient plain(BaseOptions{m_server->url(), 5s, 5s});
    // Its answer means the server has handled everything sent before it, so the count below is
    // final.
    const HttpResult later = QCoro::waitFor(plain.request(RequestOptions(u"GET"_s, u"/later"_s)));
    QVERIFY(later.isOk());
    // One recorded request, and it is /later: the earlier one never arrived.
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, u"/later"_s);
}

void HttpClientTest::acceptedStatusesReturnTheResponse_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // A JSON body is returned as raw bytes; the client does not parse it.
    QTest::newRow("200 JSON") << 200 << QByteArray(R"({"a":1})");
    QTest::newRow("201 text") << 201 << QByteArray("created, not JSON");
    // An empty body gives an empty data array, not an error.
    QTest::newRow("200 empty") << 200 << QByteArray();
    // 299 is the highest status among these rows; 302 and 400 up fail in other tests.
    QTest::newRow("299") << 299 << QByteArray("edge");
    // Read in many pieces while its pages are faulted in ahead of them.
    QByteArray large(24 * 1024 * 1024, Qt::Uninitialized);
    // Letters whose pattern shifts every 4093 bytes, so equal pieces at different offsets do not
    // match.
    for (qsizetype at = 0; at < large.size(); ++at)
        large[at] = char('a' + (at * 7 + at / 4093) % 26);
    // A 24 MiB body checks that a large answer arrives whole and unchanged.
    QTest::newRow("200, 24 MiB") << 200 << large;
}

void HttpClientTest::acceptedStatusesReturnTheResponse()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Serves each row's status and body with a text/plain content type.
    m_server->respondWith(status, body, "text/plain");
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/thing"_s)));
    // QVERIFY2 prints the error text on failure; toString is called only when the result failed.
    QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
    QCOMPARE(result.response().statusCode, status);
    QCOMPARE(result.response().data, body);
    // header() is called with a lower-case name for a header the server sent as Content-Type.
    QCOMPARE(result.response().header("content-type"), QByteArray("text/plain"));
    // The response's options give back the full URL, the base joined with /thing.
    QCOMPARE(result.response().requestOptions.url(), m_server->url(u"/thing"_s));
    QVERIFY(!result.response().isRedirect);
}

void HttpClientTest::otherStatusesCarryTheResponse_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("400") << 400;
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
    QTest::newRow("404") << 404;
    QTest::newRow("500") << 500;
    QTest::newRow("503") << 503;
}

void HttpClientTest::otherStatusesCarryTheResponse()
{
    QFETCH(int, status);
    // The same JSON error body for every status, so the test can check that it comes back
    // unchanged.
    m_server->respondWith(status, R"({"error":"no"})");
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    // A POST with body "{}", so the method can be checked in the error's options.
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"POST"_s, u"/x"_s), "{}"));
    QVERIFY(!result.isOk());
    // A status outside the accepted range gives badResponse and keeps the whole response, body
    // included.
    QCOMPARE(result.error().kind, HttpErrorKind::badResponse);
    QVERIFY(result.error().response.has_value());
    QCOMPARE(result.error().statusCode(), status);
    QCOMPARE(result.error().response->data, QByteArray(R"({"error":"no"})"));
    QCOMPARE(result.error().requestOptions.method, u"POST"_s);
}

void HttpClientTest::acceptedRangeComesFromBaseOptions()
{
    m_server->respondWith(404, "gone");
    BaseOptions options{m_server->url(), 5s, 5s};
    // Raising maxAcceptedStatus to 404 turns a 404 into a success: the bound is inclusive.
    options.maxAcceptedStatus = 404;
    HttpClient client(options);
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/"_s)));
    QVERIFY(result.isOk());
    QCOMPARE(result.response().statusCode, 404);
}

void HttpClientTest::redirectsAreNotFollowed()
{
    // Answers /from with 302 and a Location pointing at /to; any other path gets a default reply.
    m_server->setHandler([this](const LocalHttpServer::Request &request) {
        LocalHttpServer::Reply reply;
        if (request.path == u"/from"_s) {
            reply.status = 302;
            // The Location is absolute, a URL on the same server.
            reply.headers.append({"Location", m_server->url(u"/to"_s).toEncoded()});
        }
        return reply;
    });
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    RequestOptions options(u"POST"_s, u"/from"_s);
    options.headers.insert(u"Authorization"_s, u"Bearer secret"_s);
    const HttpResult result = QCoro::waitFor(client.request(options, "body"));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::badResponse);
    QCOMPARE(result.error().statusCode(), 302);
    // isRedirect comes from the 302 status even though nothing was followed.
    QVERIFY(result.error().response->isRedirect);
    // No redirect was taken, so the list of redirects stays empty.
    QVERIFY(result.error().response->redirects.isEmpty());
    // One recorded request shows /to was never fetched, so neither the body nor the Authorization
    // header went anywhere else.
    QCOMPARE(m_server->requests().size(), 1);
}

void HttpClientTest::sendsMethodBodyHeadersAndQuery()
{
    // A base ending in /api/ and the path /items join to /api/items with a single slash.
    HttpClient client(BaseOptions{m_server->url(u"/api/"_s), 5s, 5s});
    RequestOptions options(u"POST"_s, u"/items"_s);
    options.headers.insert(u"X-Custom"_s, u"value"_s);
    options.headers.insert(u"Content-Type"_s, u"text/plain"_s);
    // contentType wins over a Content-Type header set by hand: the server sees application/json,
    // not text/plain.
    options.contentType = u"application/json"_s;
    // The space and & must be encoded so the server decodes them back as one value for q.
    options.queryParameters.insert(u"q"_s, u"a b&c"_s);
    // Entries in extra are not sent as headers, as the check on "secure" below shows.
    options.extra.insert(u"secure"_s, QVariantList());
    const HttpResult result = QCoro::waitFor(client.request(options, R"({"k":"v"})"));
    QVERIFY(result.isOk());
    QCOMPARE(m_server->requests().size(), 1);
    const LocalHttpServer::Request &seen = m_server->requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, u"/api/items"_s);
    QCOMPARE(QUrlQuery(seen.url).queryItemValue(u"q"_s, QUrl::FullyDecoded), u"a b&c"_s);
    QCOMPARE(seen.body, QByteArray(R"({"k":"v"})"));
    QCOMPARE(seen.header("X-Custom"), QByteArray("value"));
    // The client offers gzip and deflate on its own; later tests rely on this list when they
    // refuse other codings.
    QCOMPARE(seen.header("Accept-Encoding"), QByteArray("gzip, deflate"));
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(!seen.hasHeader("secure"));
    // No cookie is sent, since nothing in this request sets one.
    QVERIFY(!seen.hasHeader("Cookie"));
}

void HttpClientTest::joinsBaseUrlAndPath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A base with no path and a path starting with a slash join directly.
    QTest::newRow("plain") << u"https://h.example"_s << u"/o/a.mob"_s << u"https://h.example/o/a.mob"_s;
    QTest::newRow("slashes on both sides")
        << u"https://h.example/api/"_s << u"/x"_s << u"https://h.example/api/x"_s;
    // Neither side has a slash, and one is put between them.
    QTest::newRow("no slashes") << u"https://h.example/api"_s << u"x"_s << u"https://h.example/api/x"_s;
    // A path that is a full URL replaces the base entirely.
    QTest::newRow("absolute path wins")
        << u"https://h.example"_s << u"https://other.example/f.pdf"_s << u"https://other.example/f.pdf"_s;
    // With no base the path must already be a full URL; refusesOtherSchemes and the raw-server
    // tests rely on this.
    QTest::newRow("empty base") << QString() << u"https://links.example/l.json"_s
                                << u"https://links.example/l.json"_s;
    // An empty path leaves the base URL as it is.
    QTest::newRow("empty path") << u"https://h.example/x"_s << QString() << u"https://h.example/x"_s;
}

// Checks only RequestOptions::url(); no request is sent.
void HttpClientTest::joinsBaseUrlAndPath()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    RequestOptions options(u"GET"_s, path);
    options.baseUrl = QUrl(base);
    QCOMPARE(options.url(), QUrl(expected));
}

void HttpClientTest::refusesOtherSchemes_data()
{
    QTest::addColumn<QString>("path");
    // Local files are refused like any other scheme that is not http or https.
    QTest::newRow("file") << u"file:///etc/passwd"_s;
    QTest::newRow("ftp") << u"ftp://127.0.0.1/x"_s;
    // A data URL carries its content inline and is refused too.
    QTest::newRow("data") << u"data:text/plain,hello"_s;
    // http with an empty host is refused as well.
    QTest::newRow("no host") << u"http:///x"_s;
}

void HttpClientTest::refusesOtherSchemes()
{
    QFETCH(QString, path);
    // An empty base URL, so each path stands as the whole URL.
    HttpClient client(BaseOptions{QUrl(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, path)));
    QVERIFY(!result.isOk());
    // Refused before any connection: kind other and no response.
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QVERIFY(!result.error().response);
}

void HttpClientTest::refusesHeadersWithLineBreaks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // The CRLF would end the header line early and start a second one, X-Admin.
    QTest::newRow("CRLF in value") << u"authorization"_s << u"Bearer x\r\nX-Admin: 1"_s;
    QTest::newRow("LF in value") << u"X-Note"_s << u"a\nb"_s;
    // A NUL inside a value is refused like a line break.
    QTest::newRow("NUL in value") << u"X-Note"_s << QString(u"a"_s + QChar(0) + u"b"_s);
    // A colon in a name would shift the boundary between name and value.
    QTest::newRow("colon in name") << u"X-A: b"_s << u"c"_s;
    // A header with an empty name is refused too.
    QTest::newRow("empty name") << QString() << u"c"_s;
}

void HttpClientTest::refusesHeadersWithLineBreaks()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    RequestOptions options(u"POST"_s, u"/x"_s);
    // Only the row's header is set; the rest of the request is valid.
    options.headers.insert(name, value);
    const HttpResult result = QCoro::waitFor(client.request(options, "{}"));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    // Confirms that the refused request never reached the server.
    expectOnlyALaterRequest();
}

void HttpClientTest::silentServerRunsIntoReceiveTimeout()
{
    m_server->setHandler([](const LocalHttpServer::Request &) { return silentReply(); });
    // Connect time-out 5 s and receive time-out 200 ms.
    HttpClient client(BaseOptions{m_server->url(), 5s, 200ms});
    QElapsedTimer timer;
    timer.start();
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"POST"_s, u"/slow"_s), "{}"));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::receiveTimeout);
    QVERIFY(!result.error().response);
    // 4 s is under the 5 s connect time-out, so the failure must come from the 200 ms receive
    // time-out.
    QVERIFY(timer.elapsed() < 4000);
}

void HttpClientTest::stalledBodyRunsIntoReceiveTimeout()
{
    // The head announces 100 bytes but only 11 follow, and then nothing more.
    SilentServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part");
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // An empty base URL, so the server's full URL is given as the path.
    HttpClient client(BaseOptions{QUrl(), 5s, 300ms});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, server.url())));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::receiveTimeout);
    // Unlike a silent server, a status did arrive, so the error keeps a response with 200.
    QVERIFY(result.error().response.has_value());
    QCOMPARE(result.error().statusCode(), 200);
    // receivedStatus records the status even when the body never finished.
    QCOMPARE(result.error().receivedStatus, 200);
}

// The receive time-out is the longest silence between two pieces of the answer, not a
// bound on the whole of it: an answer that keeps coming, a byte every tenth of the time-out,
// arrives whole however long it takes in all.
void HttpClientTest::bodyDrippingWithinTheReceiveTimeoutArrivesWhole()
{
    constexpr auto receiveTimeout = 1000ms;
    const QByteArray body = "twenty-five bytes, slowly";
    // One byte every 100 ms, a tenth of the receive time-out.
    DrippingServer server(body, receiveTimeout / 10);
    QVERIFY(server.start());
    // The whole answer takes about 2.5 s, longer than the 1 s receive time-out, so only a time-out
    // reset by each byte lets it finish.
    HttpClient client(BaseOptions{QUrl(), 5s, receiveTimeout});
    QElapsedTimer timer;
    timer.start();
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, server.url())));
    QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
    QCOMPARE(result.response().data, body);
    // The answer did outlast the time-out, twice over.
    QVERIFY(timer.elapsed() > 2 * receiveTimeout.count());
}

void HttpClientTest::receiveTimeoutCanBeOverriddenPerRequest()
{
    m_server->setHandler([](const LocalHttpServer::Request &) { return silentReply(); });
    // With 60 s defaults, only the per-request value can end this test in time.
    HttpClient client(BaseOptions{m_server->url(), 60s, 60s});
    RequestOptions options(u"POST"_s, u"/slow"_s);
    // Overrides the base receive time-out for this request alone.
    options.receiveTimeout = 150ms;
    const HttpResult result = QCoro::waitFor(client.request(options, "{}"));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::receiveTimeout);
}

void HttpClientTest::tlsHandshakeThatNeverEndsRunsIntoConnectTimeout()
{
    // Skipped when this Qt build has no TLS backend.
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt build");
    SilentServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Connect time-out 200 ms, receive time-out 60 s: a handshake the silent server never answers
    // is counted against the connect time-out.
    HttpClient client(BaseOptions{QUrl(), 200ms, 60s});
    const HttpResult result =
        QCoro::waitFor(client.request(RequestOptions(u"GET"_s, server.url(u"https"_s))));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::connectTimeout);
    // No HTTP answer ever came, so no response is kept.
    QVERIFY(!result.error().response);
}

void HttpClientTest::refusedPortIsOther()
{
    quint16 port = 0;
    {
        // Binds a free port and releases it when the scope ends, so a connection to that port is
        // most likely refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    HttpClient client(BaseOptions{QUrl(u"http://127.0.0.1:"_s + QString::number(port)), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/"_s)));
    QVERIFY(!result.isOk());
    // A refused connection is kind other, not a time-out.
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QVERIFY(!result.error().response);
    // With no response, statusCode gives 0.
    QCOMPARE(result.error().statusCode(), 0);
    // The message carries the socket error's name.
    QVERIFY(result.error().message.contains(u"ConnectionRefused"_s));
}

void HttpClientTest::droppedConnectionSendsOnlyRepeatableRequestsAgain_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("body");
    // The request's repeatable option: unset (QVariant()), true or false.
    QTest::addColumn<QVariant>("repeatable");
    // once is true when the request must reach the server exactly once.
    QTest::addColumn<bool>("once");
    const QByteArray order = R"({"order":1})";
    // A POST with no repeatable setting is not sent again.
    QTest::newRow("POST") << u"POST"_s << order << QVariant() << true;
    QTest::newRow("PATCH") << u"PATCH"_s << QByteArray(R"({"status":2})") << QVariant() << true;
    // A POST with no body is still not sent again.
    QTest::newRow("POST without a body") << u"POST"_s << QByteArray() << QVariant() << true;
    // Marking a POST repeatable lets it be sent again after the hang-up.
    QTest::newRow("POST marked repeatable") << u"POST"_s << order << QVariant(true) << false;
    // A GET is sent more than once by default.
    QTest::newRow("GET") << u"GET"_s << QByteArray() << QVariant() << false;
    // An explicit false keeps even a PUT to a single attempt.
    QTest::newRow("PUT marked not repeatable") << u"PUT"_s << order << QVariant(false) << true;
}

// A backend that reads the request and closes the line without an answer may
// have acted on it: a request that is not repeatable reaches it once, and the
// caller gets the failure as a lost connection (no answer).
void HttpClientTest::droppedConnectionSendsOnlyRepeatableRequestsAgain()
{
    QFETCH(QString, method);
    QFETCH(QByteArray, body);
    QFETCH(QVariant, repeatable);
    QFETCH(bool, once);
    HangUpServer server;
    QVERIFY(server.start());
    // HangUpServer reads each request and closes the connection without an answer.
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    RequestOptions options(method, u"/create"_s);
    options.contentType = u"application/json"_s;
    // Left unset for an invalid QVariant, so the request keeps its default.
    if (repeatable.isValid())
        options.repeatable = repeatable.toBool();
    const HttpResult result = QCoro::waitFor(client.request(options, body));
    // Every row fails, since the server never answers.
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QVERIFY(!result.error().response);
    // once: one request reached the server. Otherwise the client sent it again after the hang-up.
    if (once)
        QCOMPARE(server.requests().size(), 1);
    else
        QVERIFY(server.requests().size() > 1);
    // Every attempt carries the same method and body, so a repeat sends the request unchanged.
    for (const HangUpServer::Request &request : server.requests()) {
        QCOMPARE(request.method, method.toLatin1());
        QCOMPARE(request.body, body);
    }
}

void HttpClientTest::oneShotBodyRewindsOnlyWhileUntouched()
{
    OneShotBody body("{\"order\":1}"_ba);
    // Sequential, so a reader cannot seek back over bytes it has read.
    QVERIFY(body.isSequential());
    // reset succeeds while nothing has been read.
    QVERIFY(body.reset()); // nothing handed out yet: no request can have gone out
    QCOMPARE(body.read(3), "{\"o"_ba);
    // After any read, reset fails: the first bytes may already be on their way.
    QVERIFY(!body.reset());
    // seek(0) is refused the same way.
    QVERIFY(!body.seek(0));
    // Reading goes on from where it stopped, after the first three bytes.
    QCOMPARE(body.readAll(), "rder\":1}"_ba);
    QVERIFY(body.atEnd());
    // Still false once the end is reached.
    QVERIFY(!body.reset());

    // An empty body never shows that it was sent.
    OneShotBody empty{QByteArray()};
    // With nothing to read, no read can ever show it was sent, and reset is false from the start.
    QVERIFY(!empty.reset());
}

void HttpClientTest::answerCutShortIsNoAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<HttpErrorKind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("received");
    // The body stops 92 bytes short of the announced 100.
    QTest::newRow("within the body") << "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"part\":"_ba
                                     << HttpErrorKind::other << 0 << 200;
    // The connection closes right after the head, before any body byte.
    QTest::newRow("before the body") << "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"_ba
                                     << HttpErrorKind::other << 0 << 200;
    // The status the server gave is its answer, whatever became of the body.
    QTest::newRow("refusal cut short")
        << "HTTP/1.1 500 Oops\r\nContent-Length: 100\r\n\r\n{"_ba << HttpErrorKind::badResponse << 500 << 500;
    // The announced length counts the compressed bytes.
    QTest::newRow("gzip within the body")
        << compressedAnswerCutInHalf("gzip") << HttpErrorKind::other << 0 << 200;
    QTest::newRow("deflate within the body")
        << compressedAnswerCutInHalf("deflate") << HttpErrorKind::other << 0 << 200;
}

// A connection that breaks while the answer arrives is a lost connection, not
// an answer that could not be read; the status that came is kept apart.
void HttpClientTest::answerCutShortIsNoAnswer()
{
    // answer is the raw bytes the server sends before it hangs up.
    QFETCH(QByteArray, answer);
    QFETCH(HttpErrorKind, kind);
    QFETCH(int, status);
    QFETCH(int, received);
    HangUpServer server;
    QVERIFY(server.start());
    server.setAnswer(answer);
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/docs"_s)));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, kind);
    QCOMPARE(result.error().statusCode(), status);
    // A response is kept only when a status is expected, so the rows with status 0 must have none.
    QCOMPARE(result.error().response.has_value(), status != 0);
    // The status on the wire, kept even when the error has no response.
    QCOMPARE(result.error().receivedStatus, received);
}

void HttpClientTest::chunkedAnswerIgnoresItsContentLength_data()
{
    QTest::addColumn<QByteArray>("contentLength");
    // The body ends at the last chunk, long before 5000 bytes.
    QTest::newRow("longer than the body") << "5000"_ba;
    // 24 is the length of the chunked bytes, framing included; the JSON itself is 9 bytes.
    QTest::newRow("counting the chunks' framing") << "24"_ba;
    // 3 is shorter than the body; the chunks still decide where it ends.
    QTest::newRow("shorter than the body") << "3"_ba;
    // An unreadable length is ignored as well.
    QTest::newRow("not a number") << "many"_ba;
}

// A chunked answer ends with its last chunk; a Content-Length beside it means
// nothing. An order the server took must not read as a lost connection.
void HttpClientTest::chunkedAnswerIgnoresItsContentLength()
{
    QFETCH(QByteArray, contentLength);
    HangUpServer server;
    QVERIFY(server.start());
    // Two chunks of 8 bytes and 1 byte join to {"id":42}, and the zero-size chunk ends the body.
    server.setAnswer(
        "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
        "Content-Length: "
        + contentLength + "\r\n\r\n8\r\n{\"id\":42\r\n1\r\n}\r\n0\r\n\r\n");
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    RequestOptions options(u"POST"_s, u"/orders"_s);
    options.contentType = u"application/json"_s;
    const HttpResult result = QCoro::waitFor(client.request(options, R"({"order":1})"));
    QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
    QCOMPARE(result.response().statusCode, 201);
    QCOMPARE(result.response().data, R"({"id":42})"_ba);
    // One request: a POST the server took is not sent again.
    QCOMPARE(server.requests().size(), 1);
}

void HttpClientTest::packedAnswerGivesThePlainBody_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BodyFraming>("framing");
    QTest::addColumn<QByteArray>("plain");
    // Text of 40000 bytes, packed below as gzip and as zlib for the rows that follow.
    const QByteArray text = packableText(40000);
    const QByteArray gzip = packedBody(text, Packing::gzip);
    const QByteArray zlib = packedBody(text, Packing::zlib);
    // The plain row has no Content-Encoding and shows the bytes the packed rows must match.
    QTest::newRow("plain") << "200 OK"_ba << QByteArray() << text << BodyFraming::length << text;
    QTest::newRow("gzip, length") << "200 OK"_ba
                                  << "gzip"_ba << gzip << BodyFraming::length << text;
    QTest::newRow("gzip, chunked") << "200 OK"_ba
                                   << "gzip"_ba << gzip << BodyFraming::chunked << text;
    QTest::newRow("gzip, until closed") << "200 OK"_ba
                                        << "gzip"_ba << gzip << BodyFraming::connectionClose << text;
    QTest::newRow("deflate, length") << "200 OK"_ba
                                     << "deflate"_ba << zlib << BodyFraming::length << text;
    QTest::newRow("deflate, chunked") << "200 OK"_ba
                                      << "deflate"_ba << zlib << BodyFraming::chunked << text;
    // A deflate body with no zlib head is unpacked as well.
    QTest::newRow("bare deflate") << "200 OK"_ba
                                  << "deflate"_ba << packedBody(text, Packing::rawDeflate)
                                  << BodyFraming::length << text;
    // x-gzip is read as gzip, and a 201 is accepted as well.
    QTest::newRow("x-gzip") << "201 Created"_ba
                            << "x-gzip"_ba << gzip << BodyFraming::length << text;
    // Codings are listed in the order they were applied: deflate first, so the body is the zlib
    // stream gzipped once more.
    QTest::newRow("deflate, then gzip")
        << "200 OK"_ba
        << "deflate, gzip"_ba << packedBody(zlib, Packing::gzip) << BodyFraming::chunked << text;
    // Five gzip layers are undone one after another; codingNotAskedForIsRefused shows that six are
    // refused.
    QTest::newRow("gzip five times") << "200 OK"_ba
                                     << "gzip, gzip, gzip, gzip, gzip"_ba << packedInLayers(text, 5)
                                     << BodyFraming::length << text;
    const QByteArray large = packableText(3 * 1024 * 1024);
    // A 3 MiB body sent with its full length in one answer.
    QTest::newRow("gzip, 3 MiB, length")
        << "200 OK"_ba
        << "gzip"_ba << packedBody(large, Packing::gzip) << BodyFraming::length << large;
    // As large and as tightly packed as the deliveries of a large customer.
    const QByteArray deliveries = textWithRuns(21200000, 6500);
    QTest::newRow("gzip, 21 MB packed 12 times, chunked")
        << "200 OK"_ba
        << "gzip"_ba << packedBody(deliveries, Packing::gzip) << BodyFraming::chunked << deliveries;
    // The error mapping reads the backend's message.
    const QByteArray message = R"({"error":"no such customer"})"_ba;
    // A refusal's packed body is unpacked too, so the error carries the plain message.
    QTest::newRow("refusal, gzip") << "404 Not Found"_ba
                                   << "gzip"_ba << packedBody(message, Packing::gzip) << BodyFraming::length
                                   << message;
    QTest::newRow("refusal, deflate, chunked")
        << "500 Oops"_ba
        << "deflate"_ba << packedBody(message, Packing::zlib) << BodyFraming::chunked << message;
}

// Qt leaves a body in the codings the request named as it came; the client
// hands it out unpacked, the same bytes as a plain answer.
void HttpClientTest::packedAnswerGivesThePlainBody()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(BodyFraming, framing);
    QFETCH(QByteArray, plain);
    HangUpServer server;
    QVERIFY(server.start());
    // Rows with an empty encoding get no Content-Encoding line.
    const QByteArray headers =
        "Content-Type: application/json\r\n"
        + (encoding.isEmpty() ? QByteArray() : QByteArray("Content-Encoding: " + encoding + "\r\n"));
    server.setAnswer(framedAnswer(status, headers, body, framing));
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/deliveries"_s)));
    // The status code is the first three characters: "201 Created" gives 201.
    const int code = status.left(3).toInt();
    // Statuses below 300 are accepted; the refusal rows take the other branch.
    if (code < 300) {
        QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
        QCOMPARE(result.response().statusCode, code);
        QVERIFY(result.response().data == plain);
    } else {
        QVERIFY(!result.isOk());
        QCOMPARE(result.error().kind, HttpErrorKind::badResponse);
        QCOMPARE(result.error().statusCode(), code);
        // The unpacked message is kept in the error's response.
        QCOMPARE(result.error().response->data, plain);
    }
}

void HttpClientTest::packedStreamCutShortIsNoAnswer_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BodyFraming>("framing");
    const QByteArray text = packableText(40000);
    // One way to cut a packed stream: the row name, its coding and the cut bytes.
    struct Cut {
        const char *name;
        QByteArray encoding;
        QByteArray body;
    };
    const QByteArray gzip = packedBody(text, Packing::gzip);
    const QByteArray zlib = packedBody(text, Packing::zlib);
    // Each cut ends inside a different part of the stream: the head, the deflate data or the
    // trailing check sum.
    const Cut cuts[] = {
        {"gzip cut inside its header", "gzip", gzip.left(5)},
        {"gzip cut in its deflate data", "gzip", gzip.left(gzip.size() / 2)},
        {"gzip cut inside its trailer", "gzip", gzip.left(gzip.size() - 4)},
        {"deflate cut inside its head", "deflate", zlib.left(1)},
        {"deflate cut in its deflate data", "deflate", zlib.left(zlib.size() / 2)},
        {"deflate cut inside its check sum", "deflate", zlib.left(zlib.size() - 2)},
    };
    // Each way of framing the cut body, so one cut is tried under every framing.
    const std::pair<const char *, BodyFraming> framings[] = {
        {"length of the bytes sent", BodyFraming::length},
        {"chunked, last chunk sent", BodyFraming::chunked},
        {"chunked, connection closes", BodyFraming::chunkedUnended},
        {"until closed", BodyFraming::connectionClose},
    };
    // Crosses every cut with every framing: 6 × 4 = 24 rows.
    for (const Cut &cut : cuts) {
        for (const auto &[framingName, framing] : framings)
            QTest::addRow("%s, %s", cut.name, framingName) << cut.encoding << cut.body << framing;
    }
}

// However the body was framed, a packed stream that stops before its end is a
// lost connection, as a body shorter than its Content-Length is.
void HttpClientTest::packedStreamCutShortIsNoAnswer()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(BodyFraming, framing);
    HangUpServer server;
    QVERIFY(server.start());
    // The announced length or chunks match the cut bytes, so only the packed stream itself is
    // short.
    server.setAnswer(framedAnswer("200 OK", "Content-Encoding: " + encoding + "\r\n", body, framing));
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/deliveries"_s)));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    // A lost connection keeps no response, as an answer shorter than its Content-Length does.
    QVERIFY(!result.error().response);
    if (framing != BodyFraming::chunkedUnended) // Qt may report the close itself
        QVERIFY2(result.error().message.contains(u"closed within the body"_s),
                 qPrintable(result.error().message));
}

void HttpClientTest::damagedPackedAnswerIsUnusable_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BodyFraming>("framing");
    const QByteArray gzip = packedBody(packableText(40000), Packing::gzip);
    // A complete gzip stream followed by bytes that belong to no stream.
    QTest::newRow("bytes after the gzip stream") << "gzip"_ba << gzip + "trailing"_ba << BodyFraming::length;
    QTest::newRow("bytes after the gzip stream, chunked")
        << "gzip"_ba << gzip + "trailing"_ba << BodyFraming::chunked;
    // Stray bytes after a complete zlib stream, in a body ended by the connection closing.
    QTest::newRow("bytes after the deflate stream")
        << "deflate"_ba << packedBody("{}", Packing::zlib) + "{}"_ba << BodyFraming::connectionClose;
    QByteArray wrongSum = gzip;
    // Flips the low bit of the byte 8 from the end, the first byte of the gzip trailer's check
    // sum.
    wrongSum[wrongSum.size() - 8] = char(wrongSum[wrongSum.size() - 8] ^ 1);
    QTest::newRow("gzip with a wrong check sum") << "gzip"_ba << wrongSum << BodyFraming::length;
    // Plain JSON is not a gzip stream at all.
    QTest::newRow("plain JSON said to be gzip") << "gzip"_ba
                                                << R"({"id":42})"_ba << BodyFraming::length;
}

// The server answered, but with a body that cannot be read: an unusable
// answer, which keeps the response without the packed bytes.
void HttpClientTest::damagedPackedAnswerIsUnusable()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(BodyFraming, framing);
    HangUpServer server;
    QVERIFY(server.start());
    server.setAnswer(framedAnswer("200 OK", "Content-Encoding: " + encoding + "\r\n", body, framing));
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/deliveries"_s)));
    QVERIFY(!result.isOk());
    // Kind other, not badResponse: the status is accepted, but the body cannot be read.
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QCOMPARE(result.error().statusCode(), 200);
    // The response is kept with its status, but the packed bytes are dropped.
    QVERIFY(result.error().response->data.isEmpty());
    // The message names the cause, so it can be told apart from a lost connection.
    QVERIFY2(result.error().message.contains(u"cannot be unpacked"_s), qPrintable(result.error().message));
}

void HttpClientTest::codingNotAskedForIsRefused_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // 300000 bytes of plain text, labelled with codings the client did not offer.
    const QByteArray text = packableText(300000);
    QTest::newRow("br") << "br"_ba << text << 200;
    QTest::newRow("zstd") << "zstd"_ba << text << 201;
    QTest::newRow("compress") << "compress"_ba << text << 200;
    // One offered coding before one that was not asked for is still refused.
    QTest::newRow("gzip, then br") << "gzip, br"_ba << text << 200;
    // A refusal labelled br keeps its 500 but loses its body.
    QTest::newRow("br, refusal") << "br"_ba << text << 500;
    // Nothing came to unpack, but the answer names a coding that was not
    // asked for all the same.
    QTest::newRow("br, no body") << "br"_ba << QByteArray() << 200;
    // Each coding one that is asked for, but more of them than are taken.
    QTest::newRow("gzip six times") << "gzip, gzip, gzip, gzip, gzip, gzip"_ba << packedInLayers(text, 6)
                                    << 200;
}

// Not handed out packed for parsing: the answer is unusable (a refusal keeps
// its status, without the body).
void HttpClientTest::codingNotAskedForIsRefused()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // Served through LocalHttpServer, which sets the framing itself, so only status, headers and
    // body are chosen here.
    m_server->setHandler([encoding, body, status](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.status = status;
        reply.headers = {{"Content-Type", "application/pdf"}, {"Content-Encoding", encoding}};
        reply.body = body;
        return reply;
    });
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/doc"_s)));
    QVERIFY(!result.isOk());
    // Below 300 a refused coding is kind other; a refusal status keeps badResponse.
    QCOMPARE(result.error().kind, status < 300 ? HttpErrorKind::other : HttpErrorKind::badResponse);
    QVERIFY(result.error().response);
    QCOMPARE(result.error().statusCode(), status);
    // Nothing of the body is handed out, packed or not.
    QVERIFY(result.error().response->data.isEmpty());
}

void HttpClientTest::transferCodingOtherThanChunkedIsRefused_data()
{
    QTest::addColumn<QByteArray>("transferEncoding");
    QTest::addColumn<BodyFraming>("framing");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("refused");
    // gzip applied as a transfer coding before chunked.
    QTest::newRow("gzip, chunked") << "gzip, chunked"_ba << BodyFraming::chunked << 200 << true;
    QTest::newRow("deflate, chunked, refusal")
        << "deflate, chunked"_ba << BodyFraming::chunked << 500 << true;
    // gzip alone as the transfer coding, with the body ended by the connection closing.
    QTest::newRow("gzip, until closed") << "gzip"_ba << BodyFraming::connectionClose << 200 << true;
    // identity changes no byte of the body.
    QTest::newRow("identity, chunked") << "identity, chunked"_ba << BodyFraming::chunked << 200 << false;
}

// Qt undoes only chunked: what another transfer coding packed would come out
// as the body. It is refused as a content coding that was not asked for is.
void HttpClientTest::transferCodingOtherThanChunkedIsRefused()
{
    QFETCH(QByteArray, transferEncoding);
    QFETCH(BodyFraming, framing);
    QFETCH(int, status);
    QFETCH(bool, refused);
    // A plain PDF head before the text, so handing out packed bytes as the body would be easy to
    // spot.
    const QByteArray text = "%PDF-1.4\n" + packableText(100000);
    // Only refused rows are really gzipped, so a client that passed them through would hand out
    // packed bytes.
    const QByteArray body = refused ? packedBody(text, Packing::gzip) : text;
    // For chunked framing, framedAnswer writes the Transfer-Encoding header itself from
    // transferEncoding, so nothing is added here; otherwise the header goes into the head.
    const QByteArray headers = framing == BodyFraming::chunked
                                   ? QByteArray()
                                   : QByteArray("Transfer-Encoding: " + transferEncoding + "\r\n");
    HangUpServer server;
    QVERIFY(server.start());
    server.setAnswer(
        framedAnswer(QByteArray::number(status) + " Answer", headers, body, framing, transferEncoding));
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/doc"_s)));
    if (!refused) {
        QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
        QVERIFY(result.response().data == text);
        return;
    }
    QVERIFY(!result.isOk());
    if (status < 300) {
        QCOMPARE(result.error().kind, HttpErrorKind::other);
        // The message names the refused transfer coding.
        QVERIFY2(result.error().message.contains(u"transfer coding gzip"_s),
                 qPrintable(result.error().message));
    } else {
        QCOMPARE(result.error().kind, HttpErrorKind::badResponse);
    }
    // As with content codings, the response is kept with its status but without the body.
    QVERIFY(result.error().response);
    QCOMPARE(result.error().statusCode(), status);
    QVERIFY(result.error().response->data.isEmpty());
}

void HttpClientTest::answerThatUnpacksToTooMuchIsUnusable_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<BodyFraming>("framing");
    // 64 MiB of zeros, packed into a small body by packedBomb.
    constexpr qint64 zeros = qint64(64) * 1024 * 1024;
    const QByteArray gzip = packedBomb(Packing::gzip, zeros);
    // The same packed zeros under a length, under chunks and with the connection close.
    QTest::newRow("gzip, length") << "gzip"_ba << gzip << BodyFraming::length;
    QTest::newRow("gzip, chunked") << "gzip"_ba << gzip << BodyFraming::chunked;
    QTest::newRow("deflate, until closed")
        << "deflate"_ba << packedBomb(Packing::zlib, zeros) << BodyFraming::connectionClose;
    // A second gzip layer over the same packed zeros.
    QTest::newRow("gzip twice, chunked")
        << "gzip, gzip"_ba << packedBody(gzip, Packing::gzip) << BodyFraming::chunked;
    // No coding gives as much as the free size, all of them together do.
    QTest::newRow("gzip five times, length")
        << "gzip, gzip, gzip, gzip, gzip"_ba
        << packedInLayers(QByteArray(ContentDecoder::freeOutputBytes - 512 * 1024, '\0'), 5)
        << BodyFraming::length;
}

// A body that unpacks to far more than its size is unusable, however it came:
// unpacking stops near the bound, and nothing of it is handed out.
void HttpClientTest::answerThatUnpacksToTooMuchIsUnusable()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(BodyFraming, framing);
    HangUpServer server;
    QVERIFY(server.start());
    server.setAnswer(framedAnswer(
        "200 OK", "Content-Type: application/pdf\r\nContent-Encoding: " + encoding + "\r\n", body, framing));
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/doc"_s)));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    // The message names the cause, so it can be told apart from a damaged stream.
    QVERIFY2(result.error().message.contains(u"too much for its size"_s), qPrintable(result.error().message));
    QVERIFY(result.error().response);
    QCOMPARE(result.error().statusCode(), 200);
    // The response is kept with its status, but none of the unpacked bytes are.
    QVERIFY(result.error().response->data.isEmpty());
}

void HttpClientTest::bodylessAnswersHaveNothingToUnpack_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    // HEAD gets no body, so br is not refused here, unlike in codingNotAskedForIsRefused.
    QTest::newRow("HEAD, br") << u"HEAD"_s << "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n"_ba << 200;
    // A 204 has no body by definition, so its coding label does not matter.
    QTest::newRow("204, br") << u"POST"_s << "HTTP/1.1 204 No Content\r\nContent-Encoding: br\r\n\r\n"_ba
                             << 204;
}

// Nothing came that could be packed, whatever the headers say.
void HttpClientTest::bodylessAnswersHaveNothingToUnpack()
{
    QFETCH(QString, method);
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    HangUpServer server;
    QVERIFY(server.start());
    server.setAnswer(answer);
    HttpClient client(BaseOptions{server.url(), 5s, 5s});
    // The method comes from the row, so the HEAD row really sends HEAD.
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(method, u"/status"_s)));
    QVERIFY2(result.isOk(), qPrintable(result.isOk() ? QString() : result.error().toString()));
    QCOMPARE(result.response().statusCode, status);
    QVERIFY(result.response().data.isEmpty());
}

void HttpClientTest::interceptorsRunInOrder()
{
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    auto first = std::make_shared<TracingInterceptor>(u"first"_s);
    auto second = std::make_shared<TracingInterceptor>(u"second"_s);
    // Interceptors run in the order they were added.
    client.addInterceptor(first);
    client.addInterceptor(second);
    // interceptors() reports both registered instances.
    QCOMPARE(client.interceptors().size(), 2);
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/"_s)));
    QVERIFY(result.isOk());
    // The server sees the header as both interceptors left it, in the order they ran.
    QCOMPARE(m_server->requests().first().header("X-Trace"), QByteArray("first,second"));
    // The response carries the options as the interceptors left them.
    QCOMPARE(result.response().requestOptions.headers.value(u"X-Trace"_s), u"first,second"_s);
}

void HttpClientTest::rejectingInterceptorStopsTheRequest()
{
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    auto first = std::make_shared<TracingInterceptor>(u"first"_s);
    // The second argument makes this one reject every request.
    auto rejecting = std::make_shared<TracingInterceptor>(u"guard"_s, true);
    auto last = std::make_shared<TracingInterceptor>(u"last"_s);
    client.addInterceptor(first);
    client.addInterceptor(rejecting);
    client.addInterceptor(last);
    const HttpResult result = QCoro::waitFor(client.request(RequestOptions(u"GET"_s, u"/"_s)));
    QVERIFY(!result.isOk());
    QCOMPARE(result.error().kind, HttpErrorKind::other);
    QCOMPARE(result.error().message, u"rejected by guard"_s);
    // The first interceptor ran, and its edit is kept in the error's options.
    QCOMPARE(result.error().requestOptions.headers.value(u"X-Trace"_s), u"first"_s);
    // calls is 0: the chain stops at the rejecting interceptor.
    QCOMPARE(last->calls, 0);
    // Confirms the rejected request never reached the server.
    expectOnlyALaterRequest();
}

void HttpClientTest::cancelAllEndsWithCancel()
{
    m_server->setHandler([](const LocalHttpServer::Request &) { return silentReply(); });
    HttpClient client(BaseOptions{m_server->url(), 5s, 5s});
    std::optional<HttpResult> outcome;
    // Starts the request without waiting, so the test can act while it is in flight.
    auto task = client.request(RequestOptions(u"GET"_s, u"/slow"_s));
    // The continuation stores the result when the task finishes; outcome lives on the stack, and
    // the test waits for it below.
    task.then([&outcome](HttpResult result) { outcome = std::move(result); });
    // Signals when the server has the request.
    QSignalSpy received(m_server.get(), &LocalHttpServer::requestReceived);
    // Waits until the server holds the request, so cancelling hits a request in flight.
    QVERIFY(received.wait(5000));
    client.cancelAll();
    QVERIFY(!outcome); // never inside the cancelling call
    // QTRY_VERIFY runs the event loop until the result is delivered, by default for up to 5 s.
    QTRY_VERIFY(outcome.has_value());
    QVERIFY(!outcome->isOk());
    QCOMPARE(outcome->error().kind, HttpErrorKind::cancel);
}

void HttpClientTest::destroyingTheClientEndsWithCancel()
{
    m_server->setHandler([](const LocalHttpServer::Request &) { return silentReply(); });
    // Held in a unique_ptr so it can be destroyed while its request is still pending.
    auto client = std::make_unique<HttpClient>(BaseOptions{m_server->url(), 5s, 5s});
    std::optional<HttpResult> outcome;
    auto task = client->request(RequestOptions(u"GET"_s, u"/slow"_s));
    task.then([&outcome](HttpResult result) { outcome = std::move(result); });
    QSignalSpy received(m_server.get(), &LocalHttpServer::requestReceived);
    QVERIFY(received.wait(5000));
    // Destroying the client with a request in flight must end that task with cancel.
    client.reset();
    // As with cancelAll, the outcome is never delivered inside the destruction itself.
    QVERIFY(!outcome);
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(outcome->error().kind, HttpErrorKind::cancel);
}

void HttpClientTest::debugTextRedactsCredentials()
{
    RequestOptions options(u"POST"_s, u"/crm/v3/objects/contacts/search"_s);
    // Credentials in the URL's user info must not show up in any text form.
    options.baseUrl = QUrl(u"https://user:pw@api.example"_s);
    options.headers.insert(u"authorization"_s, u"Bearer pat-secret-1"_s);
    options.headers.insert(u"Cookie"_s, u"session=secret-2"_s);
    // Headers with key or token names count as secrets too; the Accept header is not one.
    options.headers.insert(u"X-Api-Key"_s, u"secret-3"_s);
    options.headers.insert(u"X-Access-Token"_s, u"secret-4"_s);
    options.headers.insert(u"Accept"_s, u"application/json"_s);
    // A secret in a query parameter named hapikey.
    options.queryParameters.insert(u"hapikey"_s, u"secret-5"_s);

    HttpError error;
    error.kind = HttpErrorKind::badResponse;
    error.requestOptions = options;
    error.response = Response();
    // A body holding a secret, which the error's text must not show either.
    error.response->data = "secret-6 in the body";
    error.response->statusCode = 401;
    QString debugText;
    // Writes both through their QDebug operators into debugText.
    QDebug(&debugText) << options << error;

    // Each of the three text forms must hide every secret, mark what it hid and keep the harmless
    // Accept header.
    for (const QString &text : {options.toString(), error.toString(), debugText}) {
        QVERIFY2(!text.contains(u"secret"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"pw@"_s), qPrintable(text));
        QVERIFY(text.contains(u"<redacted>"_s));
        QVERIFY(text.contains(u"Accept: application/json"_s));
    }
    // The error's text still names its kind and the 401 status.
    QVERIFY(error.toString().contains(u"badResponse"_s));
    QVERIFY(error.toString().contains(u"401"_s));
}

// HttpClientTest declares Q_OBJECT inside this .cpp file, so the generated moc file is included
// after it.
KESTRIO_TEST_GUILESS_MAIN(HttpClientTest)
#include "tst_http_client.moc"
