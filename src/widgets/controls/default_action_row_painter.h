#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace kestrio {

// The look of a tappable product row, in one place for the row widget and the item
// delegates of long lists: padding 12 left and right and 8 top and bottom, 16 gaps, the
// primary colour when selected, and the end icon (info circle or navigate arrow).
class DefaultActionRowPainter {
public:
    static constexpr int kPaddingX = 12;
    static constexpr int kPaddingY = 8;
    static constexpr int kGap = 16;
    static constexpr int kInfoIconHeight = 20;
    static constexpr int kNavigateIconHeight = 24;
    static constexpr int kColorAnimationMs = 200;

    static QString infoIconPath();
    static QString navigateIconPath();

    // The end icon: the info circle (white when selected, else untinted) in information
    // mode, else the navigate arrow.
    static QString endIconPath(bool information);
    static QColor endIconTint(bool information, bool selected);
    static QSize endIconSize(bool information);

    static QColor backgroundColor(bool selected);
    // A row held down under the pointer is washed in the scheme's on-surface colour, as
    // the toolkit's ink darkens a pressed surface, over its background and under its parts.
    static constexpr double kPressedOpacity = 0.12;
    static QColor pressedColor();
    static void paintPressed(QPainter &painter, const QRectF &rect);

    // Where the parts go inside a row of `rect`, given the widths of the leading (0: none)
    // and trailing widgets.
    static QRectF leadingRect(const QRectF &rect, double leadingWidth);
    static QRectF contentRect(const QRectF &rect, double leadingWidth, double trailingWidth,
                              bool information);
    static QRectF trailingRect(const QRectF &rect, double trailingWidth, bool information);
    static QRectF endIconRect(const QRectF &rect, bool information);

    // Background and end icon; the delegate paints the leading, content and trailing parts.
    static void paint(QPainter &painter, const QRectF &rect, bool selected, bool information,
                      bool pressed = false);
};

} // namespace kestrio
