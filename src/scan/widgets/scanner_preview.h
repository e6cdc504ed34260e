#pragma once

#include "scan/service/scan_frame.h"

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

namespace kestrio {

// The camera picture, fitted into the widget, with the scan line across it.
// Frames are converted and scaled to the widget's size off the UI thread,
// one at a time: a frame that arrives meanwhile waits, and a newer one
// replaces it, so the picture follows the camera as fast as it can be
// converted and the UI thread only draws it.
class ScannerPreview : public QWidget {
    Q_OBJECT
public:
    explicit ScannerPreview(QColor lineColor, QWidget *parent = nullptr);

    void setFrame(SharedScanFrame frame);
    // The picture shown, at the widget's size in device pixels.
    [[nodiscard]] const QImage &frame() const { return m_frame; }
    [[nodiscard]] QColor lineColor() const { return m_lineColor; }

Q_SIGNALS:
    // A new picture is shown (for tests).
    void frameShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void convert(SharedScanFrame frame);
    void onConverted();

    QFutureWatcher<QImage> m_watcher;
    bool m_converting = false;
    SharedScanFrame m_waiting;
    QImage m_frame;
    QColor m_lineColor;
};

} // namespace kestrio
