#include "theme/text_style.h"

#include "theme/application_fonts.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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

// Rows measure and centre their lines on every paint, and the metrics of a font built
// afresh look its face up again each time. The faces change once, when the program's
// fonts are registered, so heights measured before that are not used after it.
int TextStyle::lineHeight() const
{
    struct Known {
        TextStyle style;
        bool withOwnFonts = false;
        int height = 0;
    };
    constexpr std::size_t kMostStyles = 64;
    static std::vector<Known> known;
    const bool withOwnFonts = applicationFontsRegistered();
    for (const Known &entry : known) {
        if (entry.withOwnFonts == withOwnFonts && entry.style == *this)
            return entry.height;
    }
    const int height = QFontMetrics(font()).height();
    if (known.size() >= kMostStyles)
        known.clear();
    known.push_back({*this, withOwnFonts, height});
    return height;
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
