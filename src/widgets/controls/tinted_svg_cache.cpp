/*
 * Renders SVG files to pixmaps with QSvgRenderer and keeps two static caches: natural sizes by
 * path, and rendered pixmaps by path, logical size, tint and pixel ratio. pixmap first turns the
 * requested size into a logical one with resolveSize, then looks up the key. Only on a miss does
 * it render, tint and store. clear empties both caches, so files are read again afterwards.
 */
#include "widgets/controls/tinted_svg_cache.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace kestrio {

namespace {

// The pixmap cache's budget in bytes. Each entry costs width × height × 4 of its device pixels, so
// this holds about 32 pictures of 512 × 512.
constexpr int kCacheBytes = 32 * 1024 * 1024;

QCache<QString, QPixmap> &pixmaps()
{
    static QCache<QString, QPixmap> cache(kCacheBytes);
    return cache;
}

QHash<QString, QSize> &naturalSizes()
{
    static QHash<QString, QSize> sizes;
    return sizes;
}

} // namespace

QSize TintedSvgCache::naturalSize(const QString &path)
{
    auto &sizes = naturalSizes();
    if (auto it = sizes.constFind(path); it != sizes.constEnd()) {
        return *it;
    }
    QSvgRenderer renderer(path);
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
    // An unreadable file is cached as an empty size too, so it is not parsed again on each call.
    sizes.insert(path, size);
    return size;
}

QSize TintedSvgCache::resolveSize(const QString &path, QSize size)
{
    if (size.width() > 0 && size.height() > 0) {
        return size;
    }
    const QSize natural = naturalSize(path);
    if (natural.isEmpty()) {
        // With no natural size to scale from, negative sides become 0. This leaves the result
        // empty, and pixmap then returns a null pixmap.
        return size.expandedTo(QSize(0, 0));
    }
    if (size.width() <= 0 && size.height() <= 0) {
        return natural;
    }
    if (size.width() <= 0) {
        // Only the height is given, so the width follows the aspect ratio. For example, height 24
        // of a 48 × 32 picture gives a width of round(24 × 48 / 32) = 36.
        return {static_cast<int>(std::round(size.height() * natural.width() / double(natural.height()))),
                size.height()};
    }
    return {size.width(),
            static_cast<int>(std::round(size.width() * natural.height() / double(natural.width())))};
}

QPixmap TintedSvgCache::pixmap(const QString &path, QSize size, const QColor &tint, qreal devicePixelRatio)
{
    const QSize logical = resolveSize(path, size);
    if (logical.isEmpty()) {
        return {};
    }
    const QString key = path % QLatin1Char('|') % QString::number(logical.width()) % QLatin1Char('x')
                        % QString::number(logical.height()) % QLatin1Char('|')
                        % (tint.isValid() ? QString::number(tint.rgba(), 16) : QStringLiteral("-"))
                        % QLatin1Char('|') % QString::number(devicePixelRatio);
    auto &cache = pixmaps();
    if (const QPixmap *hit = cache.object(key)) {
        return *hit;
    }

    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const QSize device(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(logical.height() * devicePixelRatio)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
        if (tint.isValid()) {
            // SourceIn keeps the rendered alpha and replaces every colour with the tint.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), tint);
        }
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, new QPixmap(result), device.width() * device.height() * 4);
    return result;
}

void TintedSvgCache::clear()
{
    pixmaps().clear();
    naturalSizes().clear();
}

} // namespace kestrio
