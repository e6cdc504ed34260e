/*
 * Parses colour text into a QColor by normalising it to eight ARGB hex digits. Anything that
 * cannot be normalised throws std::invalid_argument.
 */
#include "product_information/service/color_tool.h"

#include <stdexcept>

namespace kestrio {

QColor ColorTool::colorFromString(const QString &text)
{
    const auto fail = [&text]() -> QColor {
        throw std::invalid_argument(QString(QStringLiteral("Invalid color: ") + text).toStdString());
    };
    // Lower-cased so only a to f need checking; the error message still quotes the text as given.
    QString digits = text.toLower();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return fail();
    for (const QChar c : std::as_const(digits)) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        if (!hex)
            return fail();
    }
    // Short forms double each digit: "abc" becomes "aabbcc", and "abcd" becomes "aabbccdd".
    if (digits.size() == 3 || digits.size() == 4) {
        QString doubled;
        for (const QChar c : std::as_const(digits))
            doubled += QString(2, c);
        digits = doubled;
    }
    // Six digits get full opacity in front: "aabbcc" becomes "ffaabbcc", which fromRgba reads as
    // ARGB.
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("ff"));
    if (digits.size() != 8)
        return fail();
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return fail();
    return QColor::fromRgba(value);
}

} // namespace kestrio
