#include "scan/widgets/scanner_preview.h"

#include <QPainter>
#include <QPromise>
#include <QThreadPool>

#include <cmath>

namespace kestrio {

namespace {

// The picture fitted into `target` device pixels, in the format the
// screen's painter copies without converting.
QImage fitted(const QImage &picture, const QSize &target)
{
    if (picture.isNull() || target.isEmpty())
        return {};
    const QSize size = picture.size().scaled(target, Qt::KeepAspectRatio);
    QImage scaled = size == picture.size()
                        ? picture
                        : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ScannerPreview::ScannerPreview(QColor lineColor, QWidget *parent)
    : QWidget(parent)
    , m_lineColor(lineColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &ScannerPreview::onConverted);
}

void ScannerPreview::setFrame(SharedScanFrame frame)
{
    if (m_converting)
        m_waiting = std::move(frame);
    else
        convert(std::move(frame));
}

void ScannerPreview::convert(SharedScanFrame frame)
{
    if (!frame)
        return;
    m_converting = true;
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    auto promise = std::make_shared<QPromise<QImage>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    // The worker owns what it reads: the frame and the target size. A
    // conversion still under way when the preview goes finishes unheard.
    QThreadPool::globalInstance()->start([promise, frame = std::move(frame), target, ratio] {
        QImage picture = fitted(frame->toImage(), target);
        picture.setDevicePixelRatio(ratio);
        promise->addResult(std::move(picture));
        promise->finish();
    });
}

void ScannerPreview::onConverted()
{
    m_converting = false;
    const QFuture<QImage> future = m_watcher.future();
    if (future.resultCount() > 0 && !future.result().isNull()) {
        m_frame = future.result();
        update();
        Q_EMIT frameShown();
    }
    if (m_waiting)
        convert(std::exchange(m_waiting, nullptr));
}

void ScannerPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.isNull()) {
        // Converted for this size, the picture is copied as it is; after a
        // resize it is stretched until the next frame.
        const QSizeF size =
            m_frame.deviceIndependentSize().scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
        const QRectF target(std::round((width() - size.width()) / 2),
                            std::round((height() - size.height()) / 2), size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
    }
    const double margin = width() * 0.1;
    painter.setPen(QPen(m_lineColor, 2));
    painter.drawLine(QPointF(margin, height() / 2.0), QPointF(width() - margin, height() / 2.0));
}

} // namespace kestrio
