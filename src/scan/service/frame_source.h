#pragma once

#include "scan/service/scan_frame.h"

#include <QObject>

namespace kestrio {

// Where the scanner's pictures come from: the camera, or pictures a test feeds.
class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // False when there is nothing to take pictures with.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    // A new frame, not yet read: whoever uses it reads it.
    void frameReady(const kestrio::SharedScanFrame &frame);
    // The source stopped for good (the camera failed or was taken away).
    void failed(const QString &message);
};

} // namespace kestrio
