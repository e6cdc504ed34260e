#pragma once

#include <QImage>

#include <memory>

namespace kestrio {

// One picture from the camera as it arrived. Reading it (mapping the
// camera's buffer, converting its pixels) takes milliseconds on a large
// frame, so only the frames that are used are read, and off the UI thread:
// a frame nobody takes costs nothing.
class ScanFrame {
public:
    virtual ~ScanFrame() = default;
    // The pixels for the barcode decoder: the camera's own, read in place,
    // where the decoder reads their layout (a grey plane, packed colour),
    // else a converted copy. Null when the frame cannot be read.
    [[nodiscard]] virtual QImage decodable() const = 0;
    // The picture to show. Null when the frame cannot be read.
    [[nodiscard]] virtual QImage toImage() const = 0;
};

using SharedScanFrame = std::shared_ptr<const ScanFrame>;

} // namespace kestrio
