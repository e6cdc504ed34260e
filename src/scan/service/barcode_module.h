#pragma once

#include "platform/state/provider.h"
#include "scan/service/barcode_decoder.h"

#include <memory>

namespace kestrio {

// The barcode module's entry point, the module loaded at the first call; none when it
// cannot be loaded. ZXing comes with the module, so a run that never scans never loads
// it.
OpenBarcodeDecoder barcodeModuleEntry();

// The module's decoder; without the module, one that reads nothing.
extern const Provider<std::shared_ptr<BarcodeDecoder>> barcodeDecoderProvider;

} // namespace kestrio
