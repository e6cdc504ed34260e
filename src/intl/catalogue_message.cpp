/*
 * Holds one catalogue message as either a fixed text or a set of plural cases, and answers each
 * query from whichever alternative is stored. Asking for the other kind gives an empty string or a
 * null pointer.
 */
#include "intl/catalogue_message.h"

#include <utility>

namespace kestrio {

CatalogueMessage::CatalogueMessage(QString text)
    : m_value(std::move(text))
{
}

CatalogueMessage::CatalogueMessage(PluralCases cases)
    : m_value(std::move(cases))
{
}

bool CatalogueMessage::isPlural() const
{
    return std::holds_alternative<PluralCases>(m_value);
}

QString CatalogueMessage::text() const
{
    if (const auto *text = std::get_if<QString>(&m_value))
        return *text;
    return {};
}

QString CatalogueMessage::plural(qint64 count, const QString &localeName) const
{
    // The count and locale go straight to PluralCases::select, which picks the case and fills in
    // "{count}".
    if (const auto *cases = std::get_if<PluralCases>(&m_value))
        return cases->select(count, localeName);
    return {};
}

const PluralCases *CatalogueMessage::pluralCases() const
{
    return std::get_if<PluralCases>(&m_value);
}

} // namespace kestrio
