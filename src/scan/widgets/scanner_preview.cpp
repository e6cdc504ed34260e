#include "scan/widgets/scanner_preview.h"

#include <QPainter>

namespace kestrio {

ScannerPreview::ScannerPreview(QColor lineColor, QWidget *parent)
    : QWidget(parent)
    , m_lineColor(lineColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

void ScannerPreview::setFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

void ScannerPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.isNull()) {
        QSizeF size = QSizeF(m_frame.size()).scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                            size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
    }
    const double margin = width() * 0.1;
    painter.setPen(QPen(m_lineColor, 2));
    painter.drawLine(QPointF(margin, height() / 2.0), QPointF(width() - margin, height() / 2.0));
}

} // namespace kestrio
