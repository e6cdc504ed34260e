#pragma once

#include <QString>

#include <optional>

namespace kestrio {

// A locale as the application declares and resolves it: a language code with
// an optional script and an optional country. An empty part is absent.
struct AppLocale {
    QString language;
    QString script;
    QString country;

    // "de-AT", "sr_Cyrl", "sr-Latn-RS", "de_AT.UTF-8@euro"; none without a
    // language of two or three letters. Deprecated codes are replaced.
    static std::optional<AppLocale> fromTag(const QString &tag);

    // The catalogue name: the language, then "_" and the script, then "_" and
    // the country, each where present ("en", "de_AT", "sr_Cyrl").
    QString name() const;

    friend bool operator==(const AppLocale &, const AppLocale &) = default;
};

} // namespace kestrio
