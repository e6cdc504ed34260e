#include "platform/http/content_decoder.h"
#include "platform/http/http_exchange.h"
#include "support/packed_body.h"
#include "support/pool_hold.h"
#include "support/registered_test.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>

using namespace kestrio;
using namespace kestrio::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A reply whose answer arrives whole, and ends, inside the call that the test
// makes: what follows in the exchange is then surely in a later step.
class ScriptedReply : public QNetworkReply {
public:
    ScriptedReply(const QList<std::pair<QByteArray, QByteArray>> &headers, QByteArray body)
        : m_body(std::move(body))
    {
        setUrl(QUrl(u"http://127.0.0.1/doc"_s));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        for (const auto &[name, value] : headers)
            setRawHeader(name, value);
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Qt may end an answer whose last piece it never told of: the body is then
    // still to be read when it finishes.
    enum class Told { data, onlyTheEnd };
    void arrive(Told told = Told::data)
    {
        Q_EMIT metaDataChanged();
        if (told == Told::data)
            Q_EMIT readyRead();
        setFinished(true);
        Q_EMIT finished();
    }
    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, u"cancelled"_s);
        setFinished(true);
        Q_EMIT finished();
    }
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_body.size() - m_at);
        std::memcpy(data, m_body.constData() + m_at, size_t(count));
        m_at += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_at = 0;
};

// The processor time the program has taken so far, all its threads together: the work
// they did, which a busy machine does not stretch as it stretches the time on the clock
// by holding a thread up.
std::chrono::microseconds processorTimeTaken()
{
    timespec taken{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &taken);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::seconds(taken.tv_sec)
                                                                 + std::chrono::nanoseconds(taken.tv_nsec));
}

} // namespace

class HttpExchangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void packedBodyEndsOnceAfterItsUnpacking_data();
    void packedBodyEndsOnceAfterItsUnpacking();
    void endingTheExchangeStopsTheUnpacking_data();
    void endingTheExchangeStopsTheUnpacking();
    void unpackingAfterTheEndTakesNoReceiveTimeOut_data();
    void unpackingAfterTheEndTakesNoReceiveTimeOut();
};

void HttpExchangeTest::packedBodyEndsOnceAfterItsUnpacking_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << u"nothing"_s;
    QTest::newRow("cancelled") << u"cancel"_s;
    QTest::newRow("exchange destroyed") << u"destroy"_s;
}

// The body is unpacked after the answer ended, off this thread; a cancel in
// that time ends the exchange at once, and the unpacking then ends nothing.
void HttpExchangeTest::packedBodyEndsOnceAfterItsUnpacking()
{
    QFETCH(QString, meanwhile);
    const QByteArray text = packableText(2 * 1024 * 1024);
    auto *reply = new ScriptedReply({{"Content-Encoding", "gzip"}}, packedBody(text, Packing::gzip));
    auto exchange = std::make_unique<HttpExchange>(reply, RequestOptions(u"GET"_s, u"http://127.0.0.1/doc"_s),
                                                   BaseOptions{QUrl(), 5s, 5s});
    QSignalSpy done(exchange.get(), &HttpExchange::done);
    reply->arrive();
    QVERIFY(!exchange->isDone()); // still unpacking

    if (meanwhile == u"nothing"_s) {
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(exchange->result().isOk());
        QVERIFY(exchange->result().response().data == text);
    } else if (meanwhile == u"cancel"_s) {
        exchange->cancel();
        QVERIFY(exchange->isDone());
        QCOMPARE(done.count(), 0); // never inside the cancelling call
        QTRY_COMPARE(done.count(), 1);
    } else {
        exchange.reset();
    }

    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (exchange) {
        QCOMPARE(done.count(), 1);
        QCOMPARE(exchange->result().isOk(), meanwhile == u"nothing"_s);
        if (meanwhile == u"cancel"_s) {
            QCOMPARE(exchange->result().error().kind, HttpErrorKind::cancel);
            QVERIFY(exchange->result().error().response->data.isEmpty());
        }
    }
    exchange.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HttpExchangeTest::endingTheExchangeStopsTheUnpacking_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("packed");
    // The processor time it takes to unpack, one coding after the other.
    QTest::addColumn<std::chrono::microseconds>("whole");
    // None of these unpacks to more than the bound allows: only the stop ends
    // their unpacking early.
    const QByteArray oneGzip = packedBody(textWithRuns(48 * 1024 * 1024, 6500), Packing::gzip);
    struct Body {
        const char *name;
        QByteArray header;
        QByteArray packed;
    };
    const Body bodies[] = {
        {"one gzip", "gzip", oneGzip},
        // Four more codings around it, each giving the packed body's size.
        {"gzip five times", "gzip, gzip, gzip, gzip, gzip", storedInLayers(oneGzip, 4)},
        // Nothing comes out for a long while: only a step's bound on the input
        // it takes lets the stop be seen.
        {"empty blocks", "gzip", gzipAfterEmptyBlocks("%PDF-1.4\n", 16 * 1000 * 1000)},
    };
    for (const Body &body : bodies) {
        const std::chrono::microseconds start = processorTimeTaken();
        const QByteArray plain = unpackedCodingByCoding(body.packed, ContentDecoder::codings(body.header));
        const std::chrono::microseconds whole = processorTimeTaken() - start;
        QVERIFY(!plain.isEmpty());
        for (const QString &ending : {u"cancel"_s, u"destroy"_s, u"quit"_s})
            QTest::addRow("%s, %s", qPrintable(ending), body.name)
                << ending << body.header << body.packed << whole;
    }
}

// Nobody waits for the body any more: the worker stops at once, instead of
// unpacking the rest (and holding up the program's exit for it). Seen as the
// processor time the program takes from the ending until the pool is idle: a
// small part of what the whole body takes to unpack, one coding after the
// other. Processor time, not the clock's: a thread that a busy machine holds
// up after the ending takes no more of it. A quit is the application's event
// loop ending: the clients may outlive it.
void HttpExchangeTest::endingTheExchangeStopsTheUnpacking()
{
    QFETCH(QString, ending);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, packed);
    QFETCH(std::chrono::microseconds, whole);
    QThreadPool *const pool = QThreadPool::globalInstance();
    // The least of three: what the program takes in that time includes handing
    // back the memory the body held, and now and then the allocator's
    // clearing out of memory freed long before.
    std::chrono::microseconds stopped = whole;
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto *reply = new ScriptedReply({{"Content-Encoding", header}}, packed);
        auto exchange = std::make_unique<HttpExchange>(
            reply, RequestOptions(u"GET"_s, u"http://127.0.0.1/doc"_s), BaseOptions{QUrl(), 5s, 5s});
        reply->arrive();
        // The ending comes from the event loop, as a user's would, once the
        // worker is under way (early, while what it holds is still small). The
        // main thread then only waits: what the program takes is the worker's.
        std::chrono::microseconds endedAt{};
        QEventLoop loop;
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(whole / 32), &loop, [&] {
            endedAt = processorTimeTaken();
            if (ending == u"cancel"_s)
                exchange->cancel();
            else if (ending == u"destroy"_s)
                exchange.reset();
            else
                QCoreApplication::quit();
            loop.quit();
        });
        if (ending == u"quit"_s)
            QCoreApplication::exec();
        else
            loop.exec();
        QVERIFY(pool->waitForDone(120000));
        stopped = std::min(stopped, processorTimeTaken() - endedAt);
        exchange.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY2(stopped * 4 < whole, qPrintable(u"%1 ms of processor time to stop, %2 ms for the whole body"_s
                                                 .arg(stopped.count() / 1000.0)
                                                 .arg(whole.count() / 1000.0)));
}

void HttpExchangeTest::unpackingAfterTheEndTakesNoReceiveTimeOut_data()
{
    QTest::addColumn<bool>("toldOfData");
    QTest::newRow("told of its data") << true;
    QTest::newRow("told only of its end") << false;
}

// The receive time-out watches the network. Once the answer has ended, a long
// unpacking (here one that waits for the pool) is not a silent peer, however
// the body was handed over.
void HttpExchangeTest::unpackingAfterTheEndTakesNoReceiveTimeOut()
{
    QFETCH(bool, toldOfData);
    const QByteArray text = packableText(64 * 1024);
    auto *reply = new ScriptedReply({{"Content-Encoding", "gzip"}}, packedBody(text, Packing::gzip));
    auto exchange = std::make_unique<HttpExchange>(reply, RequestOptions(u"GET"_s, u"http://127.0.0.1/doc"_s),
                                                   BaseOptions{QUrl(), 5s, 20ms});
    QSignalSpy done(exchange.get(), &HttpExchange::done);
    PoolHold hold;
    reply->arrive(toldOfData ? ScriptedReply::Told::data : ScriptedReply::Told::onlyTheEnd);
    // Five receive time-outs pass while the body waits for its worker.
    QTest::qWait(100);
    QVERIFY2(!exchange->isDone(), qPrintable(exchange->isDone() ? exchange->result().error().message : QString()));
    hold.releaseAll();
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(exchange->result().isOk());
    QCOMPARE(exchange->result().response().data, text);
    exchange.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KESTRIO_TEST_GUILESS_MAIN(HttpExchangeTest)
#include "tst_http_exchange.moc"
