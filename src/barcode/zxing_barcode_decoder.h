#pragma once

#include "scan/service/barcode_decoder.h"

namespace kestrio {

// Linear codes (the cylinders' labels: Code 128, EAN and the like) through
// ZXing, in any orientation.
class ZxingBarcodeDecoder : public BarcodeDecoder {
public:
    [[nodiscard]] std::optional<QString> decode(const QImage &image) const override;
};

} // namespace kestrio
