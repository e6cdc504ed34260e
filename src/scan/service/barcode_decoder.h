#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kestrio {

// Reads one code from a picture. Called off the UI thread: implementations
// keep no state between calls.
class BarcodeDecoder {
public:
    virtual ~BarcodeDecoder() = default;
    // The code's text, or none when the picture holds no readable code.
    [[nodiscard]] virtual std::optional<QString> decode(const QImage &image) const = 0;
};

// The barcode module's one entry point, found by the name below; the caller owns the
// decoder. This header is all the program and the module share.
using OpenBarcodeDecoder = BarcodeDecoder *(*)();
inline constexpr char kOpenBarcodeDecoderSymbol[] = "kestrio_open_barcode_decoder";

} // namespace kestrio
