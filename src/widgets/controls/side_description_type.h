/*
 * Declares the three feature kinds of the side column and a function that names each one as its
 * enum type and value.
 */
#pragma once

#include <QString>

namespace kestrio {

enum class SideDescriptionType { stock, history, scan };

// "SideDescriptionType.stock" and so on.
inline QString toString(SideDescriptionType type)
{
    switch (type) {
    case SideDescriptionType::stock:
        return QStringLiteral("SideDescriptionType.stock");
    case SideDescriptionType::history:
        return QStringLiteral("SideDescriptionType.history");
    case SideDescriptionType::scan:
        return QStringLiteral("SideDescriptionType.scan");
    }
    // Reached only for a value outside the three enumerators, which yields an empty string.
    return {};
}

} // namespace kestrio
