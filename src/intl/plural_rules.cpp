/*
 * Maps a whole count to a plural category using ICU's cardinal rules for a locale. verifiedRules
 * finds a usable name through the shared Intl::verifiedLocale search. It accepts only names whose
 * rule has more keywords than "other", and it caches the result per requested name, a null result
 * included. categoryFor turns ICU's keyword into the enum, and a missing rule gives Other for
 * every count.
 */
#include "intl/plural_rules.h"

#include "intl/intl.h"

#include <QHash>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <memory>

namespace kestrio {

namespace {

// One rule per name that has been asked for; created on the UI thread only.
struct RuleCache {
    // Null entries are stored too, so a name without a rule is searched only once.
    QHash<QString, std::shared_ptr<icu::PluralRules>> byName;
};

RuleCache &cache()
{
    static RuleCache instance;
    return instance;
}

std::shared_ptr<icu::PluralRules> rulesFor(const QString &name)
{
    const QByteArray id = name.toLatin1();
    icu::Locale locale(id.constData());
    // ICU could not make a locale from the name, or found no language in it.
    if (locale.isBogus() || *locale.getLanguage() == '\0')
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    // The shared_ptr takes ownership of the object that ICU allocates for the caller.
    std::shared_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status) || !rules)
        return nullptr;
    return rules;
}

// ICU answers unknown languages with the root rule; a rule that knows only
// "other" behaves exactly like the fall-back, so it counts as no rule.
bool hasOwnRule(const QString &name)
{
    const auto rules = rulesFor(name);
    if (!rules)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    if (U_FAILURE(status) || !keywords)
        return false;
    return keywords->count(status) > 1;
}

std::shared_ptr<icu::PluralRules> verifiedRules(const QString &localeName)
{
    auto &byName = cache().byName;
    if (const auto it = byName.constFind(localeName); it != byName.constEnd())
        return *it;
    // The failure callback returns none, so a name that no form fits maps to a null rule.
    const auto verified = Intl::verifiedLocale(localeName, hasOwnRule,
                                               [](const QString &) { return std::optional<QString>(); });
    auto rules = verified ? rulesFor(*verified) : nullptr;
    // Cached under the name as requested, not under the verified form.
    byName.insert(localeName, rules);
    return rules;
}

PluralCategory categoryFromKeyword(const icu::UnicodeString &keyword)
{
    // "other" is not listed: it, and any keyword not listed here, maps to Other.
    static const std::pair<const char16_t *, PluralCategory> names[] = {
        {u"zero", PluralCategory::Zero}, {u"one", PluralCategory::One},   {u"two", PluralCategory::Two},
        {u"few", PluralCategory::Few},   {u"many", PluralCategory::Many},
    };
    for (const auto &[name, category] : names) {
        if (keyword == icu::UnicodeString(name))
            return category;
    }
    return PluralCategory::Other;
}

} // namespace

PluralCategory PluralRules::categoryFor(const QString &localeName, qint64 count)
{
    const auto rules = verifiedRules(localeName);
    if (!rules)
        return PluralCategory::Other;
    // ICU's select takes a double, so the count is converted.
    return categoryFromKeyword(rules->select(static_cast<double>(count)));
}

} // namespace kestrio
