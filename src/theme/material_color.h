#pragma once

#include <QColor>
#include <QList>
#include <utility>

namespace kestrio {

// A ten-shade colour swatch (keys 50, 100, ..., 900) around a primary value.
class MaterialColor {
public:
    MaterialColor() = default;
    MaterialColor(QColor primary, QList<std::pair<int, QColor>> shades);

    QColor value() const { return m_primary; }
    // Shade by key; an invalid colour for a key the swatch does not hold.
    QColor shade(int key) const;
    QList<int> keys() const;
    const QList<std::pair<int, QColor>> &shades() const { return m_shades; }

    bool operator==(const MaterialColor &) const = default;

private:
    QColor m_primary;
    QList<std::pair<int, QColor>> m_shades;
};

} // namespace kestrio
