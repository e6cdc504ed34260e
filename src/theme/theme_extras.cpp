/*
 * Builds the extension's default text styles and blends two extensions. style() feeds the in-class
 * initialisers, giving each style the text font families and zero letter spacing. lerp() keeps
 * this extension's text styles, leaves layout, spacing and radius fields at their defaults, and
 * passes every colour through lerpColor.
 */
#include "theme/theme_extras.h"

#include "theme/font_families.h"

#include <algorithm>

namespace kestrio {

TextStyle ThemeExtras::style(double size, int weight, QRgb color, bool italic)
{
    // Italic defaults to false in the declaration, so only the styles that pass true are slanted.
    TextStyle s;
    s.families = font_families::text();
    s.pixelSize = size;
    s.weight = weight;
    s.color = QColor::fromRgba(color);
    s.italic = italic;
    s.letterSpacing = 0;
    return s;
}

QColor ThemeExtras::lerpColor(const QColor &a, const QColor &b, double t)
{
    // Truncation, not rounding: blending 0 to 255 at t = 0.5 gives 127.5, which becomes 127. A t
    // outside 0..1 overshoots, and the clamp holds it, e.g. t = 2 from 0 to 255 gives 510, kept as
    // 255.
    const auto channel = [t](int x, int y) { return std::clamp(static_cast<int>(x + (y - x) * t), 0, 255); };
    // Reading packed RGBA gives every channel, alpha included, as 0..255 whatever spec the colour
    // was made in.
    const QRgb ra = a.rgba();
    const QRgb rb = b.rgba();
    return QColor::fromRgba(qRgba(channel(qRed(ra), qRed(rb)), channel(qGreen(ra), qGreen(rb)),
                                  channel(qBlue(ra), qBlue(rb)), channel(qAlpha(ra), qAlpha(rb))));
}

ThemeExtras ThemeExtras::lerp(const ThemeExtras *other, double t) const
{
    // A null other returns a copy of this extension unchanged, whatever t is.
    if (other == nullptr) {
        return *this;
    }
    // Start from the fixed sizes, then take this one's text styles.
    ThemeExtras out;
    out.plainTextStyle = plainTextStyle;
    out.productCompositionStyle = productCompositionStyle;
    out.productNameStyle = productNameStyle;
    out.productNumberStyle = productNumberStyle;
    out.productDetailStyle = productDetailStyle;
    out.productRemarkStyle = productRemarkStyle;
    out.productCardTitleStyle = productCardTitleStyle;
    out.infoLabelStyle = infoLabelStyle;
    out.infoValueStyle = infoValueStyle;
    out.infoSmallLabelStyle = infoSmallLabelStyle;
    out.infoSmallValueStyle = infoSmallValueStyle;
    out.cardHeaderLabelStyle = cardHeaderLabelStyle;
    out.cardHeaderValueStyle = cardHeaderValueStyle;
    out.productCardSubtitleStyle = productCardSubtitleStyle;
    out.toastTitleStyle = toastTitleStyle;
    out.toastBodyStyle = toastBodyStyle;
    out.dialogTitleStyle = dialogTitleStyle;
    out.dialogMessageStyle = dialogMessageStyle;
    out.dialogSecondaryMessageStyle = dialogSecondaryMessageStyle;
    out.statusLabelStyle = statusLabelStyle;

    // Only colours are interpolated: at t = 0 each equals this one's, at t = 1 the other's. The
    // size fields are never assigned here, so they stay at the defaults of a fresh ThemeExtras.
    out.bandBackgroundColor = lerpColor(bandBackgroundColor, other->bandBackgroundColor, t);
    out.greenColor = lerpColor(greenColor, other->greenColor, t);
    out.redColor = lerpColor(redColor, other->redColor, t);
    out.blueColor = lerpColor(blueColor, other->blueColor, t);
    out.greyColor = lerpColor(greyColor, other->greyColor, t);
    out.lightGreyColor = lerpColor(lightGreyColor, other->lightGreyColor, t);
    out.outlineColor = lerpColor(outlineColor, other->outlineColor, t);
    out.blueTintColor = lerpColor(blueTintColor, other->blueTintColor, t);
    out.greenTintColor = lerpColor(greenTintColor, other->greenTintColor, t);
    out.gradientBottomColor = lerpColor(gradientBottomColor, other->gradientBottomColor, t);
    out.gradientTopColor = lerpColor(gradientTopColor, other->gradientTopColor, t);
    out.lightButtonBackgroundColor =
        lerpColor(lightButtonBackgroundColor, other->lightButtonBackgroundColor, t);
    out.cardHeaderOverlayColor = lerpColor(cardHeaderOverlayColor, other->cardHeaderOverlayColor, t);
    return out;
}

} // namespace kestrio
