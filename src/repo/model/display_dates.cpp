/*
 * Builds the per-field display texts that DisplayDates hands out. The whole-answer constructor
 * makes one list per date field over each value its column lists, to be indexed by value number.
 * The one-row constructor makes a single text per field. FullProduct's date fixers do the
 * reformatting, so each value is turned into its display text once here rather than once per item.
 */
#include "repo/model/display_dates.h"

#include "repo/model/full_product.h"

namespace kestrio {

namespace {

using Field = DisplayDates::Field;

// Keeps the order of raw, so position n of the result is the text of value number n; text() relies
// on this when it indexes by valueNumber.
QList<std::optional<QString>> displayTexts(const QList<std::optional<QString>> &raw)
{
    QList<std::optional<QString>> texts;
    texts.reserve(raw.size());
    for (const std::optional<QString> &date : raw)
        texts.append(FullProduct::fixOptionalDateString(date));
    return texts;
}

} // namespace

DisplayDates::DisplayDates(const DeliveryElements &columns)
    : m_columns(columns)
    , m_texts{displayTexts(columns.values<Field::deliveryDate>()),
              displayTexts(columns.values<Field::expirationDate>()),
              displayTexts(columns.values<Field::productionDate>()),
              displayTexts(columns.values<Field::orderDate>())}
{
}

// The delivery date goes through fixDateString because that column holds a plain QString; each
// list holds exactly one entry, which text() reads with first() whatever row it is asked for.
DisplayDates::DisplayDates(const DeliveryElements &columns, qsizetype row)
    : m_columns(columns)
    , m_oneRow(true)
    , m_texts{
          QList<std::optional<QString>>{FullProduct::fixDateString(columns.value<Field::deliveryDate>(row))},
          QList<std::optional<QString>>{
              FullProduct::fixOptionalDateString(columns.value<Field::expirationDate>(row))},
          QList<std::optional<QString>>{
              FullProduct::fixOptionalDateString(columns.value<Field::productionDate>(row))},
          QList<std::optional<QString>>{
              FullProduct::fixOptionalDateString(columns.value<Field::orderDate>(row))}}
{
}

} // namespace kestrio
