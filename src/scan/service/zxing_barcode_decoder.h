#pragma once

#include "platform/state/provider.h"
#include "scan/service/barcode_decoder.h"

#include <memory>

namespace kestrio {

// Linear codes (the cylinders' labels: Code 128, EAN and the like) through
// ZXing, in any orientation.
class ZxingBarcodeDecoder : public BarcodeDecoder {
public:
    [[nodiscard]] std::optional<QString> decode(const QImage &image) const override;
};

extern const Provider<std::shared_ptr<BarcodeDecoder>> barcodeDecoderProvider;

} // namespace kestrio
