/*
 * Stores a swatch's shades as ordered key-colour pairs, looked up by key.
 */
#include "theme/material_color.h"

namespace kestrio {

MaterialColor::MaterialColor(QColor primary, QList<std::pair<int, QColor>> shades)
    : m_primary(primary)
    , m_shades(std::move(shades))
{
}

QColor MaterialColor::shade(int key) const
{
    // Linear scan: the first pair with the key wins, and none gives an invalid colour.
    for (const auto &[k, c] : m_shades) {
        if (k == key) {
            return c;
        }
    }
    return {};
}

QList<int> MaterialColor::keys() const
{
    QList<int> out;
    out.reserve(m_shades.size());
    for (const auto &entry : m_shades) {
        out.append(entry.first);
    }
    return out;
}

} // namespace kestrio
