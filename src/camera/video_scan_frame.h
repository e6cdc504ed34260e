#pragma once

#include "scan/service/scan_frame.h"

#include <QVideoFrame>

namespace kestrio {

// A camera frame as Qt Multimedia hands it over, read only when asked.
class VideoScanFrame : public ScanFrame {
public:
    explicit VideoScanFrame(QVideoFrame frame)
        : m_frame(std::move(frame))
    {
    }

    [[nodiscard]] QImage decodable() const override;
    [[nodiscard]] QImage toImage() const override;

private:
    QVideoFrame m_frame;
};

} // namespace kestrio
