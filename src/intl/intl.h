#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kestrio {

// The process-wide current locale and the rules by which locale names are
// written in other forms before they are matched against a table.
class Intl {
public:
    using NameTest = std::function<bool(const QString &)>;
    using NameFailure = std::function<std::optional<QString>(const QString &)>;

    // "en_US" once read before anything set it, and it then stays so.
    static QString currentLocale();
    static void setCurrentLocale(const QString &name);

    // "de-at" → "de_AT", "sr-Cyrl" → "sr_Cyrl"; "C" → "en_ISO".
    static QString canonicalizedLocale(const QString &name);
    // "de_AT" → "de", "EN" → "en".
    static QString shortLocale(const QString &name);

    // The first form of the name that the test accepts (the name, its canonical
    // form, its short form, then forms that swap deprecated language codes and
    // a fixed fall-back), or what onFailure returns. No name: the current locale.
    static std::optional<QString> verifiedLocale(const std::optional<QString> &name, const NameTest &test,
                                                 const NameFailure &onFailure);

private:
    Intl() = delete;
};

} // namespace kestrio
