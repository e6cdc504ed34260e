#pragma once

#include <QString>

namespace kestrio {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// CLDR cardinal plural rules, from ICU.
class PluralRules {
public:
    // The category of a whole count under the locale: the rule is found for the
    // name as written, its canonical form or its language; a name that none of
    // them fits gets the rule that answers Other for every count.
    static PluralCategory categoryFor(const QString &localeName, qint64 count);

private:
    PluralRules() = delete;
};

} // namespace kestrio
