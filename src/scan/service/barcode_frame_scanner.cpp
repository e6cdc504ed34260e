#include "scan/service/barcode_frame_scanner.h"

#include <QPromise>
#include <QThreadPool>

#include <utility>

namespace kestrio {

BarcodeFrameScanner::BarcodeFrameScanner(std::shared_ptr<BarcodeDecoder> decoder, QObject *parent)
    : QObject(parent)
    , m_decoder(std::move(decoder))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &BarcodeFrameScanner::onDecoded);
}

// A decoding still under way finishes on its own; the watcher goes with us and
// nobody hears of its result.
BarcodeFrameScanner::~BarcodeFrameScanner() = default;

bool BarcodeFrameScanner::offerFrame(const SharedScanFrame &frame)
{
    if (m_decoding || m_found || !frame || !m_decoder)
        return false;
    m_decoding = true;
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    // The worker holds its own references to the decoder and the frame, and
    // reads (maps or converts) the frame itself.
    QThreadPool::globalInstance()->start([promise, decoder = m_decoder, frame] {
        promise->addResult(decoder->decode(frame->decodable()));
        promise->finish();
    });
    return true;
}

void BarcodeFrameScanner::discardDecoding()
{
    if (m_decoding)
        m_discarded = true;
}

void BarcodeFrameScanner::onDecoded()
{
    m_decoding = false;
    if (std::exchange(m_discarded, false))
        return;
    const QFuture<std::optional<QString>> future = m_watcher.future();
    const std::optional<QString> code = future.resultCount() > 0 ? future.result() : std::nullopt;
    if (m_found)
        return;
    if (code && !code->isEmpty()) {
        m_found = true;
        Q_EMIT codeFound(*code);
        return;
    }
    Q_EMIT frameDecoded();
}

} // namespace kestrio
