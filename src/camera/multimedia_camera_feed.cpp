/*
 * Wraps the default video input: the constructor opens it, if there is one, and wires camera,
 * capture session and sink together. The sink's frames and the camera's errors are forwarded to
 * the listener's callbacks. start and stop do nothing without a camera, and the destructor stops
 * it. All three Qt objects are children of the context object, which owns and deletes them.
 */
#include "camera/multimedia_camera_feed.h"

#include "camera/video_scan_frame.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

namespace kestrio {

MultimediaCameraFeed::MultimediaCameraFeed(Listener listener)
    : m_listener(std::move(listener))
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    // With no video input no camera is made, and isAvailable reports false.
    if (device.isNull())
        return;
    m_camera = new QCamera(device, &m_context);
    m_session = new QMediaCaptureSession(&m_context);
    m_sink = new QVideoSink(&m_context);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    QObject::connect(m_sink, &QVideoSink::videoFrameChanged, &m_context,
                     [this](const QVideoFrame &frame) { onFrame(frame); });
    QObject::connect(m_camera, &QCamera::errorOccurred, &m_context,
                     [this](QCamera::Error error, const QString &text) {
                         // Each listener callback may be empty and is checked before it is called.
                         if (error != QCamera::NoError && m_listener.failed)
                             m_listener.failed(text);
                     });
}

MultimediaCameraFeed::~MultimediaCameraFeed()
{
    stop();
}

bool MultimediaCameraFeed::isAvailable() const
{
    return m_camera != nullptr;
}

void MultimediaCameraFeed::start()
{
    if (m_camera)
        m_camera->start();
}

void MultimediaCameraFeed::stop()
{
    if (m_camera)
        m_camera->stop();
}

void MultimediaCameraFeed::onFrame(const QVideoFrame &frame)
{
    // Handed on as it came: the preview and the scanner read the frames they
    // use on their workers.
    if (frame.isValid() && m_listener.frame)
        m_listener.frame(std::make_shared<VideoScanFrame>(frame));
}

} // namespace kestrio

// The entry point the program looks up when it loads the module.
extern "C" Q_DECL_EXPORT kestrio::CameraFeed *kestrio_open_camera_feed(kestrio::CameraFeed::Listener listener)
{
    return new kestrio::MultimediaCameraFeed(std::move(listener));
}
