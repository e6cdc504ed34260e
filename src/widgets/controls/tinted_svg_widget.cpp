/*
 * Keeps a path, a requested size and a tint, and draws the pixmap from TintedSvgCache centred in
 * the widget. Its size hints are the resolved picture size, so the setters that change the size
 * call updateGeometry as well as update.
 */
#include "widgets/controls/tinted_svg_widget.h"

#include "widgets/controls/tinted_svg_cache.h"

#include <QPainter>

namespace kestrio {

TintedSvgWidget::TintedSvgWidget(const QString &path, QSize size, const QColor &tint, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
    , m_size(size)
    , m_tint(tint)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TintedSvgWidget::setPath(const QString &path)
{
    m_path = path;
    updateGeometry();
    update();
}

QSize TintedSvgWidget::pictureSize() const
{
    return TintedSvgCache::resolveSize(m_path, m_size);
}

void TintedSvgWidget::setPictureSize(QSize size)
{
    m_size = size;
    updateGeometry();
    update();
}

void TintedSvgWidget::setTint(const QColor &tint)
{
    m_tint = tint;
    update();
}

QSize TintedSvgWidget::sizeHint() const
{
    return pictureSize();
}

QSize TintedSvgWidget::minimumSizeHint() const
{
    return pictureSize();
}

void TintedSvgWidget::paintEvent(QPaintEvent *)
{
    const QSize size = pictureSize();
    const QPixmap pix = TintedSvgCache::pixmap(m_path, size, m_tint, devicePixelRatioF());
    if (pix.isNull()) {
        return;
    }
    QPainter p(this);
    // Centring uses integer halves; in a widget smaller than the picture the offset goes negative
    // and the picture is cut evenly on both sides.
    const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    p.drawPixmap(QRect(at, size), pix);
}

} // namespace kestrio
