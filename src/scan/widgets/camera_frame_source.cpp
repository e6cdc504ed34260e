/*
 * Turns the camera module's feed into a FrameSource: the listener handed to the feed re-emits its
 * frames and failures as signals, and start, stop and the availability check pass straight to the
 * feed. Without the module there is no feed, so the source reports itself unavailable and ignores
 * start and stop.
 */
#include "scan/widgets/camera_frame_source.h"

#include "platform/state/provider_ref.h"
#include "scan/widgets/camera_module.h"

namespace kestrio {

CameraFrameSource::CameraFrameSource(QObject *parent)
    : FrameSource(parent)
{
    const OpenCameraFeed open = cameraModuleEntry();
    if (!open)
        return;
    // The feed is destroyed with this source, and calls the listener on this thread.
    m_feed.reset(open({[this](SharedScanFrame frame) { Q_EMIT frameReady(frame); },
                       [this](const QString &message) { Q_EMIT failed(message); }}));
}

CameraFrameSource::~CameraFrameSource() = default;

bool CameraFrameSource::isAvailable() const
{
    return m_feed && m_feed->isAvailable();
}

void CameraFrameSource::start()
{
    if (m_feed)
        m_feed->start();
}

void CameraFrameSource::stop()
{
    if (m_feed)
        m_feed->stop();
}

const Provider<FrameSourceFactory> frameSourceFactoryProvider(QStringLiteral("frameSourceFactoryProvider"),
                                                              [](ProviderRef &) -> FrameSourceFactory {
                                                                  // Each call makes a new source with no parent, so
                                                                  // whoever calls the factory owns it.
                                                                  return [] { return new CameraFrameSource; };
                                                              });

} // namespace kestrio
