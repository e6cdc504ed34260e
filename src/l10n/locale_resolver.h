#pragma once

#include "l10n/app_locale.h"

#include <QList>
#include <QStringList>

namespace kestrio {

// Picks the supported locale for the user's preferred languages: per preferred
// locale a full match, then language and script, then language and country;
// a language-only match (the first supported locale of that language) is kept
// back one step in case the next preferred locale matches better; then the
// first country match; else the first supported locale.
class LocaleResolver {
public:
    static AppLocale resolve(const QList<AppLocale> &preferred, const QList<AppLocale> &supported);
    // The same over language tags ("de-AT", "sr_Cyrl"), against the application's
    // supported locales; tags that name no language are skipped.
    static AppLocale resolveTags(const QStringList &preferredTags);

private:
    LocaleResolver() = delete;
};

} // namespace kestrio
