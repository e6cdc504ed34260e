#pragma once

#include "platform/state/provider.h"
#include "scan/service/camera_feed.h"
#include "scan/service/frame_source.h"

#include <functional>
#include <memory>

namespace kestrio {

// The default camera, through the camera module; its frames as they come, unread.
// Without the module there is no camera, as on a machine without one.
class CameraFrameSource : public FrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(QObject *parent = nullptr);
    ~CameraFrameSource() override;

    [[nodiscard]] bool isAvailable() const override;
    void start() override;
    void stop() override;

private:
    std::unique_ptr<CameraFeed> m_feed;
};

// Makes the scanner screen's picture source; tests feed pictures instead.
using FrameSourceFactory = std::function<FrameSource *()>;
extern const Provider<FrameSourceFactory> frameSourceFactoryProvider;

} // namespace kestrio
