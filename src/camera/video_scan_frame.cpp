#include "camera/video_scan_frame.h"

namespace kestrio {

namespace {

// Formats whose first plane is the 8-bit brightness: all the decoder needs.
bool startsWithLuma(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
        return true;
    default:
        return false;
    }
}

} // namespace

QImage VideoScanFrame::decodable() const
{
    const QVideoFrameFormat::PixelFormat format = m_frame.pixelFormat();
    const QImage::Format layout = startsWithLuma(format)
                                      ? QImage::Format_Grayscale8
                                      : QVideoFrameFormat::imageFormatFromPixelFormat(format);
    if (layout == QImage::Format_Invalid)
        return toImage();
    auto *mapped = new QVideoFrame(m_frame);
    if (!mapped->map(QVideoFrame::ReadOnly)) {
        delete mapped;
        return toImage();
    }
    // The picture reads the camera's buffer in place; the buffer stays
    // mapped until the picture's last copy is gone.
    return QImage(
        static_cast<const uchar *>(mapped->bits(0)), mapped->width(), mapped->height(),
        mapped->bytesPerLine(0), layout,
        [](void *frame) {
            auto *held = static_cast<QVideoFrame *>(frame);
            held->unmap();
            delete held;
        },
        mapped);
}

QImage VideoScanFrame::toImage() const
{
    return m_frame.toImage();
}

} // namespace kestrio
