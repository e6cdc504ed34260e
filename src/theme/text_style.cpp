#include "theme/text_style.h"

#include <algorithm>
#include <cmath>

namespace kestrio {

QFont TextStyle::font() const
{
    QFont f;
    if (!families.isEmpty()) {
        f.setFamilies(families);
    }
    // QFont takes whole pixels; fractional sizes only occur in blends and round here.
    f.setPixelSize(std::max(1, static_cast<int>(std::round(pixelSize))));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    f.setItalic(italic);
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

TextStyle TextStyle::withSize(double size) const
{
    TextStyle s = *this;
    s.pixelSize = size;
    return s;
}

TextStyle TextStyle::withWeight(int cssWeight) const
{
    TextStyle s = *this;
    s.weight = cssWeight;
    return s;
}

TextStyle TextStyle::withColor(const QColor &c) const
{
    TextStyle s = *this;
    s.color = c;
    return s;
}

TextStyle TextStyle::withItalic(bool on) const
{
    TextStyle s = *this;
    s.italic = on;
    return s;
}

} // namespace kestrio
