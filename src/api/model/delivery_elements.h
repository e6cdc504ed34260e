#pragma once

#include "api/model/delivery_element.h"

#include <QList>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace kestrio {

namespace delivery_columns {

using ostrel_api::DeliveryFieldKind;
using ostrel_api::DeliveryFieldValues;
using ostrel_api::delivery_table::kFieldCount;

// Each field's number: its row in the delivery field table.
enum class Field : std::size_t {
#define KESTRIO_DELIVERY_FIELD_ID(name, key, kind, place, values) name,
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_FIELD_ID)
#undef KESTRIO_DELIVERY_FIELD_ID
};

inline constexpr std::array<DeliveryFieldKind, kFieldCount> kKinds{
#define KESTRIO_DELIVERY_FIELD_KIND(name, key, kind, place, values) DeliveryFieldKind::kind,
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_FIELD_KIND)
#undef KESTRIO_DELIVERY_FIELD_KIND
};

// Where a field's value lies in a row: the flag; a text of the item's own
// (unique per item); or the number of one of the field's distinct values.
enum class Place { flag, own, shared };

inline constexpr std::array<Place, kFieldCount> kPlaces{
#define KESTRIO_DELIVERY_FIELD_PLACE(name, key, kind, place, values)                                         \
    DeliveryFieldKind::kind == DeliveryFieldKind::Flag           ? Place::flag                               \
    : DeliveryFieldValues::values == DeliveryFieldValues::Unique ? Place::own                                \
                                                                 : Place::shared,
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_FIELD_PLACE)
#undef KESTRIO_DELIVERY_FIELD_PLACE
};

inline constexpr std::size_t countOf(Place place)
{
    std::size_t n = 0;
    for (const Place p : kPlaces)
        n += p == place ? 1 : 0;
    return n;
}

// A field's slot among the fields of its place.
inline constexpr std::array<std::size_t, kFieldCount> kSlots = [] {
    std::array<std::size_t, kFieldCount> slots{};
    std::array<std::size_t, 3> next{};
    for (std::size_t f = 0; f < kFieldCount; ++f)
        slots[f] = next[std::size_t(kPlaces[f])]++;
    return slots;
}();

static_assert(countOf(Place::flag) == 1, "a row keeps one flag");

} // namespace delivery_columns

// The delivered items of one answer, kept by columns: each repeated text
// (material, ship-to, dates, order numbers...) once per distinct value and
// every item as a row of small numbers, the texts unique per item (cylinder
// number, barcodes) as its own. Rows lie in chunks of at most a few MiB, so
// that no answer asks for one large block.
//
// Reads like a list of DeliveryElement: at() makes one. value<F>() reads one
// field in place; the reference stays valid while a copy of this list lives
// unchanged (copies share the columns; appending to a shared list copies
// them first).
class DeliveryElements {
public:
    using Field = delivery_columns::Field;
    template <Field F> using Value = DeliveryElementValue<delivery_columns::kKinds[std::size_t(F)]>;

    // One item as the columns keep it, each field at its slot among those of
    // its place (delivery_columns::kSlots): the numbers of its repeated
    // values (see number()), its own texts and its flag.
    struct Row {
        std::array<quint32, delivery_columns::countOf(delivery_columns::Place::shared)> shared{};
        std::array<std::optional<QString>, delivery_columns::countOf(delivery_columns::Place::own)> own;
        std::optional<bool> flag;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DeliveryElement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = DeliveryElement;

        const_iterator() = default;
        const_iterator(const DeliveryElements *list, qsizetype at)
            : m_list(list)
            , m_at(at)
        {
        }
        DeliveryElement operator*() const { return m_list->at(m_at); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }

    private:
        const DeliveryElements *m_list = nullptr;
        qsizetype m_at = 0;
    };

    DeliveryElements();
    DeliveryElements(std::initializer_list<DeliveryElement> elements);
    // So that callers holding a QList of elements can hand it on.
    DeliveryElements(const QList<DeliveryElement> &elements); // NOLINT(google-explicit-constructor)

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] DeliveryElement at(qsizetype i) const;
    [[nodiscard]] DeliveryElement first() const { return at(0); }
    [[nodiscard]] DeliveryElement last() const { return at(size() - 1); }
    [[nodiscard]] const_iterator begin() const { return const_iterator(this, 0); }
    [[nodiscard]] const_iterator end() const { return const_iterator(this, size()); }

    void append(const DeliveryElement &element);
    // For a reader that numbers the values itself: each repeated value's
    // number must come from number() of this list, unchanged since.
    void append(Row row);
    // The number of a value among the distinct values of repeated field
    // number `field` (its row in the delivery field table), added on first sight.
    [[nodiscard]] quint32 number(std::size_t field, const std::optional<QString> &value);
    // The columns are grown as items come; kept for callers that know the count.
    void reserve(qsizetype) {}
    // Ends the building: drops the look-up tables of the distinct values (a
    // later append makes them again).
    void squeeze();
    // The rows the chunks have room for, filled or not.
    [[nodiscard]] qsizetype reservedRows() const;

    template <Field F> [[nodiscard]] const Value<F> &value(qsizetype i) const
    {
        using delivery_columns::Place;
        constexpr std::size_t f = std::size_t(F);
        constexpr Place place = delivery_columns::kPlaces[f];
        constexpr std::size_t slot = delivery_columns::kSlots[f];
        constexpr bool plain = delivery_columns::kKinds[f] == delivery_columns::DeliveryFieldKind::Text;
        const Row &row = rowAt(i);
        if constexpr (place == Place::flag) {
            return row.flag;
        } else if constexpr (place == Place::own) {
            if constexpr (plain)
                return *row.own[slot];
            else
                return row.own[slot];
        } else {
            const std::optional<QString> &shared = m_store->values[slot].at(qsizetype(row.shared[slot]));
            if constexpr (plain)
                return *shared;
            else
                return shared;
        }
    }

    // A repeated field's number of the value at row i among its distinct
    // values(): equal numbers, equal values.
    template <Field F> [[nodiscard]] quint32 valueNumber(qsizetype i) const
    {
        static_assert(delivery_columns::kPlaces[std::size_t(F)] == delivery_columns::Place::shared,
                      "only a repeated field numbers its values");
        return rowAt(i).shared[delivery_columns::kSlots[std::size_t(F)]];
    }
    template <Field F> [[nodiscard]] const QList<std::optional<QString>> &values() const
    {
        static_assert(delivery_columns::kPlaces[std::size_t(F)] == delivery_columns::Place::shared,
                      "only a repeated field numbers its values");
        return m_store->values[delivery_columns::kSlots[std::size_t(F)]];
    }
    // Both read the very same columns (copies of one list, unchanged since).
    [[nodiscard]] bool sharesColumnsWith(const DeliveryElements &other) const
    {
        return m_store == other.m_store;
    }

    friend bool operator==(const DeliveryElements &a, const DeliveryElements &b);

private:
    // About 1 MiB of rows a chunk.
    static constexpr int kChunkShift = 12;
    static constexpr qsizetype kChunkRows = qsizetype(1) << kChunkShift;
    struct Interning;
    struct Store {
        Store();
        Store(const Store &other);
        ~Store();
        // Per shared field: its distinct values.
        std::array<QList<std::optional<QString>>, delivery_columns::countOf(delivery_columns::Place::shared)>
            values;
        QList<QList<Row>> chunks;
        qsizetype size = 0;
        std::unique_ptr<Interning> interning;
    };

    [[nodiscard]] const Row &rowAt(qsizetype i) const
    {
        return m_store->chunks.at(i >> kChunkShift).at(i & (kChunkRows - 1));
    }
    Store &writable();

    std::shared_ptr<Store> m_store;
};

} // namespace kestrio
