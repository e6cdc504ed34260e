#pragma once

#include "scan/service/scan_frame.h"

#include <QString>

#include <functional>

namespace kestrio {

// The default camera as the camera module opens it. The module, and Qt Multimedia with
// it, is loaded only when a scanner first asks for a camera; this interface is all the
// program and the module share, so it stays free of anything either has to link.
class CameraFeed {
public:
    // Called on the thread that opened the feed, never after the feed is gone.
    struct Listener {
        std::function<void(SharedScanFrame)> frame;
        std::function<void(const QString &)> failed;
    };

    virtual ~CameraFeed() = default;
    // False when there is nothing to take pictures with.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// The module's one entry point, found by the name below; the caller owns the feed.
using OpenCameraFeed = CameraFeed *(*)(CameraFeed::Listener listener);
inline constexpr char kOpenCameraFeedSymbol[] = "kestrio_open_camera_feed";

} // namespace kestrio
