#pragma once

#include "intl_tests/accessor_table.h"
#include "l10n/s.h"
#include "widgets/foundation/standard_texts.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace kestrio::test {

// The program's catalogue texts in English and in German: both, every accessor's text, and
// what of it a German screen reader's user must not hear in English. Read once, in English at
// the end: call it before a window is built.
struct CatalogueTexts {
    // The program's English texts that its German catalogue says otherwise, and Qt's standard
    // texts it names its picture buttons with; not the texts it keeps in English in every
    // language.
    QSet<QString> english;
    // Every text of the German catalogue.
    QSet<QString> german;
    // The texts the program keeps in English in every language.
    QSet<QString> keptInEnglish;
};

inline const CatalogueTexts &catalogueTexts()
{
    static const CatalogueTexts texts = [] {
        const auto all = [] {
            QStringList read;
            for (const AccessorCase &accessor : accessorCases)
                read.append(accessor.accessor());
            return read;
        };
        S::load(QStringLiteral("de_DE"));
        const QStringList german = all();
        S::load(QStringLiteral("en"));
        const QStringList english = all();
        CatalogueTexts found;
        found.keptInEnglish = {
            QStringLiteral("more"),          QStringLiteral("Description"),
            QStringLiteral("Add to cart"),   QStringLiteral("SCAN"),
            QStringLiteral("App Error"),     QStringLiteral("Address not set"),
            QStringLiteral("Cart is empty"), QStringLiteral("Empties not set"),
        };
        for (qsizetype at = 0; at < english.size(); ++at) {
            const QString text = english.at(at).trimmed();
            if (!text.isEmpty() && english.at(at) != german.at(at) && !found.keptInEnglish.contains(text))
                found.english.insert(text);
        }
        // A text German also uses elsewhere is German too ("OK").
        for (const QString &text : german) {
            found.english.remove(text.trimmed());
            found.german.insert(text.trimmed());
        }
        // Qt's standard texts as the program takes them in English: whatever it makes of them
        // in German, they are not German.
        for (const QString &text : {StandardTexts::close(), StandardTexts::back(), StandardTexts::preview()})
            found.english.insert(text.trimmed());
        return found;
    }();
    return texts;
}

// The texts a German screen reader's user must not hear in English (CatalogueTexts::english).
inline const QSet<QString> &englishTexts()
{
    return catalogueTexts().english;
}

// The English texts (englishTexts) in a name or description a German reader is told: the
// whole, or one of its parts as the program joins them (a row's fields, lines).
inline QStringList englishIn(const QString &told)
{
    QStringList found;
    if (told.trimmed().isEmpty())
        return found;
    const QSet<QString> &english = englishTexts();
    if (english.contains(told.trimmed()))
        return {told.trimmed()};
    for (const QString &part : told.split(QRegularExpression(QStringLiteral("[,\\n]")), Qt::SkipEmptyParts)) {
        if (english.contains(part.trimmed()))
            found.append(part.trimmed());
    }
    return found;
}

// The parts of `german`, a text a German reader is told, that the reader of the same walk in
// English was told in the same place as they are: texts the program gives in one language
// only, whatever their source (a catalogue's English, a text written into the code). A part
// counts when it has a letter and is neither a text of the German catalogue nor one the
// program keeps in English; what the data says reads the same in both, and is left out by
// `isData`.
inline QStringList sameAsInEnglish(const QString &german, const QString &english,
                                   const std::function<bool(const QString &)> &isData)
{
    const QRegularExpression separators(QStringLiteral("[,\\n:]"));
    const QStringList englishParts = english.split(separators, Qt::SkipEmptyParts);
    QStringList same;
    const CatalogueTexts &texts = catalogueTexts();
    for (const QString &raw : german.split(separators, Qt::SkipEmptyParts)) {
        const QString part = raw.trimmed();
        if (!part.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || texts.german.contains(part)
            || texts.keptInEnglish.contains(part) || (isData && isData(part)))
            continue;
        if (std::any_of(englishParts.cbegin(), englishParts.cend(),
                        [&part](const QString &other) { return other.trimmed() == part; }))
            same.append(part);
    }
    return same;
}

} // namespace kestrio::test
