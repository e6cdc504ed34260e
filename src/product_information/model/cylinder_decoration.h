#pragma once

#include <QColor>
#include <QList>

#include <optional>

namespace kestrio {

// The colours a cylinder is painted in; none of them for a product the colour
// table does not know (the laboratory look).
struct CylinderDecoration {
    std::optional<QList<QColor>> shoulderColors;
    std::optional<QColor> bodyColor;

    bool operator==(const CylinderDecoration &) const = default;
};

} // namespace kestrio
