#pragma once

#include "intl/plural_rules.h"

#include <QString>

#include <optional>

namespace kestrio {

// The texts of a plural message by case; "{count}" in a text stands for the count.
struct PluralCases {
    std::optional<QString> zero;
    std::optional<QString> one;
    std::optional<QString> two;
    std::optional<QString> few;
    std::optional<QString> many;
    QString other;

    // Exact 0, 1 and 2 (2 only where a two text is given) first, then the plural
    // rule of the locale; a case without a text falls back to the other text.
    QString select(qint64 count, const QString &localeName) const;
};

} // namespace kestrio
