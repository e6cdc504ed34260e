/*
 * Supplies the barcode decoder from the loaded module when its entry point is found, and otherwise
 * one that reads nothing, so scanning still runs without the module but finds no code.
 */
#include "scan/service/barcode_module.h"

#include "platform/modules/module_entry.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

namespace {

class NoBarcodeDecoder : public BarcodeDecoder {
public:
    [[nodiscard]] std::optional<QString> decode(const QImage &) const override { return std::nullopt; }
};

} // namespace

OpenBarcodeDecoder barcodeModuleEntry()
{
    // A function-local static, so the module lookup runs once and its result, found or not, is
    // reused by every later call.
    static const auto entry = reinterpret_cast<OpenBarcodeDecoder>(
        moduleEntry(QStringLiteral(KESTRIO_BARCODE_MODULE_NAME), QStringLiteral(KESTRIO_BARCODE_MODULE_PATH),
                    kOpenBarcodeDecoderSymbol, u"barcode"));
    return entry;
}

const Provider<std::shared_ptr<BarcodeDecoder>>
    barcodeDecoderProvider(QStringLiteral("barcodeDecoderProvider"),
                           [](ProviderRef &) -> std::shared_ptr<BarcodeDecoder> {
                               if (const OpenBarcodeDecoder open = barcodeModuleEntry())
                                   return std::shared_ptr<BarcodeDecoder>(open());
                               return std::make_shared<NoBarcodeDecoder>();
                           });

} // namespace kestrio
