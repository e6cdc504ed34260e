#pragma once

#include "scan/service/scan_frame.h"

namespace kestrio {

// A frame that is a picture already (pictures fed instead of a camera).
class ImageScanFrame : public ScanFrame {
public:
    explicit ImageScanFrame(QImage image)
        : m_image(std::move(image))
    {
    }

    [[nodiscard]] QImage decodable() const override { return m_image; }
    [[nodiscard]] QImage toImage() const override { return m_image; }

private:
    QImage m_image;
};

} // namespace kestrio
