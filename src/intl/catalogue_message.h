#pragma once

#include "intl/plural_cases.h"

#include <QString>

#include <variant>

namespace kestrio {

// One message of a catalogue: a fixed text, or a plural message of one count.
class CatalogueMessage {
public:
    explicit CatalogueMessage(QString text);
    explicit CatalogueMessage(PluralCases cases);

    bool isPlural() const;
    // The fixed text; empty for a plural message.
    QString text() const;
    // The plural message's text for the count; empty for a fixed text.
    QString plural(qint64 count, const QString &localeName) const;
    const PluralCases *pluralCases() const;

private:
    std::variant<QString, PluralCases> m_value;
};

} // namespace kestrio
