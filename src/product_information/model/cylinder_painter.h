#pragma once

#include "product_information/model/cylinder_decoration.h"

#include <QColor>
#include <QList>
#include <QSizeF>

#include <optional>

class QPainter;

namespace kestrio {

// Paints the top of a gas cylinder (valve, dome, upper body) as vectors, so
// the card and any list row share one drawing that stays sharp at every
// device pixel ratio. Without shoulder colours it paints the laboratory look.
class CylinderPainter {
public:
    static constexpr QRgb kLightGrey = 0xFFEFEFEF;

    CylinderPainter(std::optional<QColor> shoulderColor, std::optional<QColor> secondShoulderColor,
                    std::optional<QColor> bodyColor);
    // The first shoulder colour above, the second (when there are two) below.
    [[nodiscard]] static CylinderPainter fromDecoration(const CylinderDecoration &decoration);

    // Paints into the rectangle (0, 0, size) of the painter's current frame.
    void paint(QPainter &painter, const QSizeF &size) const;

    [[nodiscard]] static QList<QColor> generateGradientColors(const QColor &color);
    // Red, green and blue times (1 - percent / 100), halves away from zero.
    [[nodiscard]] static QColor darken(const QColor &color, int percent);

    [[nodiscard]] const std::optional<QColor> &shoulderColor() const { return m_shoulderColor; }
    [[nodiscard]] const std::optional<QColor> &secondShoulderColor() const { return m_secondShoulderColor; }
    [[nodiscard]] const std::optional<QColor> &bodyColor() const { return m_bodyColor; }

    bool operator==(const CylinderPainter &) const = default;

private:
    static void drawLabLine(QPainter &painter, const QSizeF &size);

    std::optional<QColor> m_shoulderColor;
    std::optional<QColor> m_secondShoulderColor;
    std::optional<QColor> m_bodyColor;
};

} // namespace kestrio
