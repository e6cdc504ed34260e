#pragma once

#include "api/model/delivery_elements.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kestrio {

// The display texts of delivered items' four dates, made once per distinct
// raw date of the answer's columns: the items of a list share them instead
// of holding texts of their own.
class DisplayDates {
public:
    using Field = DeliveryElements::Field;

    // Every distinct date of these columns.
    explicit DisplayDates(const DeliveryElements &columns);
    // The dates of one row only.
    DisplayDates(const DeliveryElements &columns, qsizetype row);

    // Made for every row of these very columns.
    [[nodiscard]] bool coversAll(const DeliveryElements &columns) const
    {
        return !m_oneRow && m_columns.sharesColumnsWith(columns);
    }

    // The display text of field F at row of the columns it was made for.
    template <Field F> [[nodiscard]] const std::optional<QString> &text(qsizetype row) const
    {
        const QList<std::optional<QString>> &texts = m_texts[slotOf(F)];
        return m_oneRow ? texts.first() : texts.at(qsizetype(m_columns.valueNumber<F>(row)));
    }

private:
    static constexpr std::size_t slotOf(Field field)
    {
        return field == Field::deliveryDate     ? 0
               : field == Field::expirationDate ? 1
               : field == Field::productionDate ? 2
                                                : 3;
    }

    DeliveryElements m_columns;
    bool m_oneRow = false;
    // Per date field (deliveryDate, expirationDate, productionDate,
    // orderDate): by the number of the raw value, or the one row's text.
    std::array<QList<std::optional<QString>>, 4> m_texts;
};

} // namespace kestrio
