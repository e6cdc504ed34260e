/*
 * Parses locale tags written in BCP 47 or POSIX style into a language, a script and a country.
 * Deprecated language and country codes are replaced, so a tag compares equal to the application's
 * declared locales. The parser strips the encoding and modifier, splits on '-' and '_', and
 * requires a language of two or three letters. It then takes at most one script and one country,
 * in that order, and stops at the first part that is neither. name() joins the present parts with
 * underscores into the form the catalogue list uses.
 */
#include "l10n/app_locale.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace kestrio {

namespace {

// ASCII letters only; an empty part is rejected.
bool isLetters(const QString &part)
{
    for (const QChar c : part) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return !part.isEmpty();
}

bool isDigits(const QString &part)
{
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !part.isEmpty();
}

// Keys are lowercase, and fromTag lowercases the code before asking. An unknown code comes back
// unchanged.
QString replacedLanguage(const QString &language)
{
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return deprecated.value(language, language);
}

// Keys are uppercase, and fromTag uppercases the code before asking.
QString replacedCountry(const QString &country)
{
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return deprecated.value(country, country);
}

} // namespace

std::optional<AppLocale> AppLocale::fromTag(const QString &tag)
{
    // POSIX locale names carry an encoding and a modifier: "de_AT.UTF-8@euro".
    QString core = tag.trimmed();
    // The modifier is cut first, then the encoding: "de_AT.UTF-8@euro" becomes "de_AT.UTF-8", then
    // "de_AT".
    core = core.left(core.indexOf(u'@') < 0 ? core.size() : core.indexOf(u'@'));
    core = core.left(core.indexOf(u'.') < 0 ? core.size() : core.indexOf(u'.'));

    static const QRegularExpression separators(QStringLiteral("[-_]"));
    // An empty tag splits into one empty part, which then fails the letters check.
    const QStringList parts = core.split(separators);
    if (parts.isEmpty() || !isLetters(parts.first()) || parts.first().size() < 2 || parts.first().size() > 3)
        return std::nullopt;

    AppLocale locale;
    locale.language = replacedLanguage(parts.first().toLower());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // A script is taken only before any country. In "sr-RS-Latn", "Latn" comes after the
        // country, so it ends the loop and the result is sr_RS.
        if (locale.script.isEmpty() && locale.country.isEmpty() && part.size() == 4 && isLetters(part)) {
            // Titlecased, so "cyrl" becomes "Cyrl".
            locale.script = part.left(1).toUpper() + part.mid(1).toLower();
        } else if (locale.country.isEmpty()
                   && ((part.size() == 2 && isLetters(part)) || (part.size() == 3 && isDigits(part)))) {
            locale.country = replacedCountry(part.toUpper());
        } else {
            // Nothing after this point is read. In "de-1996-AT", "1996" stops the loop, so the
            // country is lost.
            break; // variants and extensions do not take part in the match
        }
    }
    return locale;
}

QString AppLocale::name() const
{
    // Example: language "sr", script "Latn" and country "RS" give "sr_Latn_RS".
    QString result = language;
    if (!script.isEmpty())
        result += u'_' + script;
    if (!country.isEmpty())
        result += u'_' + country;
    return result;
}

} // namespace kestrio
