#include "scan/widgets/camera_frame_source.h"

#include "platform/state/provider_ref.h"
#include "scan/widgets/video_scan_frame.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

namespace kestrio {

CameraFrameSource::CameraFrameSource(QObject *parent)
    : FrameSource(parent)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return;
    m_camera = new QCamera(device, this);
    m_session = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &CameraFrameSource::onFrame);
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString &text) {
        if (error != QCamera::NoError)
            Q_EMIT failed(text);
    });
}

CameraFrameSource::~CameraFrameSource()
{
    stop();
}

bool CameraFrameSource::isAvailable() const
{
    return m_camera != nullptr;
}

void CameraFrameSource::start()
{
    if (m_camera)
        m_camera->start();
}

void CameraFrameSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

void CameraFrameSource::onFrame(const QVideoFrame &frame)
{
    // Handed on as it came: the preview and the scanner read the frames they
    // use on their workers.
    if (frame.isValid())
        Q_EMIT frameReady(std::make_shared<VideoScanFrame>(frame));
}

const Provider<FrameSourceFactory> frameSourceFactoryProvider(QStringLiteral("frameSourceFactoryProvider"),
                                                              [](ProviderRef &) -> FrameSourceFactory {
                                                                  return [] { return new CameraFrameSource; };
                                                              });

} // namespace kestrio
