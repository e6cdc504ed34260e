#pragma once

#include "scan/service/camera_feed.h"

#include <QObject>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace kestrio {

// The default camera through Qt Multimedia; its frames as they come, unread.
class MultimediaCameraFeed : public CameraFeed {
public:
    explicit MultimediaCameraFeed(Listener listener);
    ~MultimediaCameraFeed() override;

    [[nodiscard]] bool isAvailable() const override;
    void start() override;
    void stop() override;

private:
    void onFrame(const QVideoFrame &frame);

    Listener m_listener;
    // The receiver of the camera's signals: frames from the camera's thread arrive on
    // the opening thread, and none arrives once the feed is destroyed.
    QObject m_context;
    QCamera *m_camera = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QVideoSink *m_sink = nullptr;
};

} // namespace kestrio
