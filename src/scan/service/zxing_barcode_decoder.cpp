// Decodes linear barcodes from a picture with ZXing, making a greyscale copy first when needed,
// and provides this decoder through barcodeDecoderProvider.
#define ZX_USE_UTF8 1

#include "scan/service/zxing_barcode_decoder.h"

#include "platform/state/provider_ref.h"

#include <ZXing/ReadBarcode.h>

namespace kestrio {

std::optional<QString> ZxingBarcodeDecoder::decode(const QImage &image) const
{
    if (image.isNull())
        return std::nullopt;
    // ZXing is handed one luminance byte per pixel; a picture already in Grayscale8 is used
    // without conversion.
    const QImage gray = image.format() == QImage::Format_Grayscale8
                            ? image
                            : image.convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed separately because QImage pads each line to four bytes, so a line
    // can be wider than the picture.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    const std::string text = result.text();
    if (text.empty())
        return std::nullopt;
    return QString::fromStdString(text);
}

const Provider<std::shared_ptr<BarcodeDecoder>> barcodeDecoderProvider(
    QStringLiteral("barcodeDecoderProvider"),
    [](ProviderRef &) -> std::shared_ptr<BarcodeDecoder> { return std::make_shared<ZxingBarcodeDecoder>(); });

} // namespace kestrio
