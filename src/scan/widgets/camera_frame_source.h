#pragma once

#include "platform/state/provider.h"
#include "scan/service/frame_source.h"

#include <functional>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace kestrio {

// The default camera through Qt Multimedia; its frames as they come, unread.
class CameraFrameSource : public FrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(QObject *parent = nullptr);
    ~CameraFrameSource() override;

    [[nodiscard]] bool isAvailable() const override;
    void start() override;
    void stop() override;

private:
    void onFrame(const QVideoFrame &frame);

    QCamera *m_camera = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QVideoSink *m_sink = nullptr;
};

// Makes the scanner screen's picture source; tests feed pictures instead.
using FrameSourceFactory = std::function<FrameSource *()>;
extern const Provider<FrameSourceFactory> frameSourceFactoryProvider;

} // namespace kestrio
