#include "barcode/zxing_barcode_decoder.h"

#include <ZXing/ReadBarcode.h>

namespace kestrio {

namespace {

// The pixel layout in memory of the formats ZXing reads without a copy;
// None for the others. The 32-bit formats are words, so their byte order
// follows the machine's.
ZXing::ImageFormat zxingFormatOf(QImage::Format format)
{
    constexpr bool little = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    switch (format) {
    case QImage::Format_Grayscale8:
        return ZXing::ImageFormat::Lum;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return little ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return ZXing::ImageFormat::RGBX;
    case QImage::Format_RGB888:
        return ZXing::ImageFormat::RGB;
    case QImage::Format_BGR888:
        return ZXing::ImageFormat::BGR;
    default:
        return ZXing::ImageFormat::None;
    }
}

} // namespace

std::optional<QString> ZxingBarcodeDecoder::decode(const QImage &image) const
{
    if (image.isNull())
        return std::nullopt;
    // ZXing reads the camera's usual formats as they are; only others are
    // turned grey first.
    const ZXing::ImageFormat direct = zxingFormatOf(image.format());
    const QImage pixels =
        direct != ZXing::ImageFormat::None ? image : image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(pixels.constBits(), pixels.width(), pixels.height(),
                                direct != ZXing::ImageFormat::None ? direct : ZXing::ImageFormat::Lum,
                                int(pixels.bytesPerLine()));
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

} // namespace kestrio

extern "C" Q_DECL_EXPORT kestrio::BarcodeDecoder *kestrio_open_barcode_decoder()
{
    return new kestrio::ZxingBarcodeDecoder;
}
