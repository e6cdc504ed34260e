#pragma once

#include "scan/service/barcode_decoder.h"
#include "scan/service/scan_frame.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>

namespace kestrio {

// Decodes the frames offered to it off the UI thread, one at a time: frames
// that arrive while one is being decoded are dropped unread, so a slow
// decoder never builds a queue and a dropped frame costs nothing. The first code read is announced once;
// later frames are ignored.
class BarcodeFrameScanner : public QObject {
    Q_OBJECT
public:
    explicit BarcodeFrameScanner(std::shared_ptr<BarcodeDecoder> decoder, QObject *parent = nullptr);
    ~BarcodeFrameScanner() override;

    // True when the frame was taken for decoding; it is read on the worker.
    bool offerFrame(const SharedScanFrame &frame);

    // Forgets the decoding under way: what it finds is not announced, and the frames
    // offered after it has ended are read again. Frames offered before then are still
    // dropped, so that one worker at a time decodes.
    void discardDecoding();

    [[nodiscard]] bool isDecoding() const { return m_decoding; }
    [[nodiscard]] bool hasFound() const { return m_found; }

Q_SIGNALS:
    void codeFound(const QString &code);
    // A frame was decoded without a code (for tests and the busy indicator).
    void frameDecoded();

private:
    void onDecoded();

    std::shared_ptr<BarcodeDecoder> m_decoder;
    QFutureWatcher<std::optional<QString>> m_watcher;
    bool m_decoding = false;
    bool m_discarded = false;
    bool m_found = false;
};

} // namespace kestrio
