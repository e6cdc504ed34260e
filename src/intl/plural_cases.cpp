/*
 * Picks a plural message's text for a count and fills in the count. The exact counts 0, 1 and 2
 * win when their own text exists. Otherwise the locale's plural category decides, and a category
 * without a text drops to other.
 */
#include "intl/plural_cases.h"

namespace kestrio {

namespace {

QString withCount(const QString &text, qint64 count)
{
    QString result = text;
    return result.replace(QStringLiteral("{count}"), QString::number(count));
}

} // namespace

QString PluralCases::select(qint64 count, const QString &localeName) const
{
    // Returns a reference into this object, so no text is copied before the substitution.
    const QString &chosen = [&]() -> const QString & {
        if (count == 0 && zero)
            return *zero;
        if (count == 1 && one)
            return *one;
        if (count == 2 && two)
            return *two;
        switch (PluralRules::categoryFor(localeName, count)) {
        case PluralCategory::Zero:
            return zero ? *zero : other;
        case PluralCategory::One:
            return one ? *one : other;
        case PluralCategory::Two:
            // Two falls back to few before it falls back to other.
            return two ? *two : few ? *few : other;
        case PluralCategory::Few:
            return few ? *few : other;
        case PluralCategory::Many:
            return many ? *many : other;
        case PluralCategory::Other:
            break;
        }
        return other;
    }();
    // Example: other "{count} files" with count 5 under a rule that answers Other gives "5 files".
    return withCount(chosen, count);
}

} // namespace kestrio
