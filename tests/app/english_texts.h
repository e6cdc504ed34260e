#pragma once

#include "intl_tests/accessor_table.h"
#include "l10n/s.h"
#include "widgets/foundation/standard_texts.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kestrio::test {

// The texts a German screen reader's user must not hear in English: the program's English
// texts that its German catalogue says otherwise, and Qt's standard texts it names its
// picture buttons with. The texts the program keeps in English in every language are not
// among them. Read once, in English at the end: call it before a window is built.
inline const QSet<QString> &englishTexts()
{
    static const QSet<QString> texts = [] {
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
        // Qt's standard texts as the program takes them in English: whatever it makes of them
        // in German, they are not German.
        const QStringList standard{StandardTexts::close(), StandardTexts::back(), StandardTexts::preview()};
        static const QStringList keptInEnglish{
            QStringLiteral("more"),          QStringLiteral("Description"),     QStringLiteral("Add to cart"),
            QStringLiteral("SCAN"),          QStringLiteral("App Error"),       QStringLiteral("Address not set"),
            QStringLiteral("Cart is empty"), QStringLiteral("Empties not set"),
        };
        QSet<QString> found;
        for (qsizetype at = 0; at < english.size(); ++at) {
            const QString text = english.at(at).trimmed();
            if (!text.isEmpty() && english.at(at) != german.at(at) && !keptInEnglish.contains(text))
                found.insert(text);
        }
        // A text German also uses elsewhere is German too ("OK").
        for (const QString &text : german)
            found.remove(text.trimmed());
        for (const QString &text : standard)
            found.insert(text.trimmed());
        return found;
    }();
    return texts;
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

} // namespace kestrio::test
