#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kestrio {

// SVG pictures rendered into pixmaps, optionally tinted (the colour replaces the picture's
// own colours, its transparency kept), and cached by path, size, colour and pixel ratio.
class TintedSvgCache {
public:
    // A width or height of 0 or less follows the picture's aspect ratio from the other.
    // An invalid tint leaves the picture's colours. A null pixmap when the file is no SVG.
    static QPixmap pixmap(const QString &path, QSize size, const QColor &tint = {},
                          qreal devicePixelRatio = 1);

    // The picture's own size; an empty size when it cannot be read.
    static QSize naturalSize(const QString &path);
    // The logical size that `pixmap` renders for a requested size.
    static QSize resolveSize(const QString &path, QSize size);

    static void clear();
};

} // namespace kestrio
