#pragma once

#include "theme/text_style.h"

#include <QColor>
#include <QMargins>

namespace kestrio {

// The application's own colours, text styles and sizes, carried by the theme.
struct ThemeExtras {
    // Colours
    QColor bandBackgroundColor = QColor::fromRgba(0xFFE1EBF6);
    QColor greenColor = QColor::fromRgba(0xFF028801);
    QColor redColor = QColor::fromRgba(0xFFE3312A);
    QColor blueColor = QColor::fromRgba(0xFF056FCB);
    QColor greyColor = QColor::fromRgba(0xFF626262);
    QColor lightGreyColor = QColor::fromRgba(0xFFBBBCBC);
    QColor outlineColor = QColor::fromRgba(0x80013C88);
    QColor blueTintColor = QColor::fromRgba(0x1A056FCB);
    QColor greenTintColor = QColor::fromRgba(0x1A028801);
    QColor gradientBottomColor = QColor::fromRgba(0xFFFFFFFF);
    QColor gradientTopColor = QColor::fromRgba(0xFFE1EBF6);
    QColor lightButtonBackgroundColor = QColor::fromRgba(0xFFF6F6F6);
    QColor cardHeaderOverlayColor = QColor::fromRgba(0x58013C88);

    // Text styles
    TextStyle plainTextStyle = style(14, 500, 0xFF000000);
    TextStyle productCompositionStyle = style(12, 400, kPrimary);
    TextStyle productNameStyle = style(14, 700, kPrimary);
    TextStyle productNumberStyle = style(14, 400, kGrey);
    TextStyle productDetailStyle = style(12, 400, kGrey);
    TextStyle productRemarkStyle = style(14, 400, 0xFF056FCB, true);
    TextStyle productCardTitleStyle = style(22, 700, kPrimary);
    TextStyle infoLabelStyle = style(16, 400, kGrey, true);
    TextStyle infoValueStyle = style(16, 400, kGrey);
    TextStyle infoSmallLabelStyle = style(14, 400, kGrey, true);
    TextStyle infoSmallValueStyle = style(14, 400, kGrey);
    TextStyle cardHeaderLabelStyle = style(16, 400, 0xFFF6F6F6, true);
    TextStyle cardHeaderValueStyle = style(23, 600, 0xFFF6F6F6);
    TextStyle productCardSubtitleStyle = style(18, 300, kGrey);
    TextStyle toastTitleStyle = style(12, 700, kPrimary);
    TextStyle toastBodyStyle = style(14, 400, kGrey);
    TextStyle dialogTitleStyle = style(18, 700, kPrimary);
    TextStyle dialogMessageStyle = style(24, 600, kGrey);
    TextStyle dialogSecondaryMessageStyle = style(24, 300, kGrey);
    TextStyle statusLabelStyle = style(14, 700, kPrimary);

    // Page padding and layout
    QMargins pagePadding = QMargins(24, 8, 24, 8);
    double sideColumnMinWidth = 288;
    double sideColumnMaxWidth = 420;
    double mainColumnMinWidth = 312;
    double mainColumnLargeWidth = 800;
    double pageMaxWidth = 1300;
    double sideColumnFraction = 0.333;

    // Spacing and radii
    double spacingTiny = 4;
    double spacingSmall = 8;
    double spacingCompact = 12;
    double spacingNormal = 16;
    double spacingBig = 24;
    double radiusSmall = 8;
    double radiusCompact = 12;
    double radiusNormal = 16;
    double radiusBig = 32;

    // Blend towards `other` at t: colours channel by channel (alpha included); text styles
    // stay this one's, sizes keep their fixed values. Without another extension, this one.
    ThemeExtras lerp(const ThemeExtras *other, double t) const;

    // The toolkit's colour blend: each channel a + (b - a) * t, truncated and clamped.
    static QColor lerpColor(const QColor &a, const QColor &b, double t);

    bool operator==(const ThemeExtras &) const = default;

private:
    static constexpr QRgb kPrimary = 0xFF013C88;
    static constexpr QRgb kGrey = 0xFF626262;
    static TextStyle style(double size, int weight, QRgb color, bool italic = false);
};

} // namespace kestrio
