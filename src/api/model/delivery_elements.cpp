#include "api/model/delivery_elements.h"

#include <algorithm>

#include "platform/records/text_positions.h"

#include <QHash>

namespace kestrio {

using delivery_columns::kPlaces;
using delivery_columns::kSlots;
using delivery_columns::Place;

namespace {

constexpr std::size_t kShared = delivery_columns::countOf(Place::shared);
constexpr quint32 kNoValue = ~quint32(0);

} // namespace

// Finds the number of a value among a field's distinct values: first the
// value given last, then by the address of its characters (the answer's
// reader hands out one string per distinct text), then by contents.
struct DeliveryElements::Interning {
    struct Column {
        const QChar *lastData = nullptr;
        qsizetype lastSize = -1;
        quint32 last = kNoValue;
        quint32 none = kNoValue;
        TextPositions byAddress;
        QHash<QString, quint32> byText;
    };
    std::array<Column, kShared> columns;

    // Makes the tables from the values of a store (after a squeeze or a copy).
    explicit Interning(const Store &store)
    {
        for (std::size_t s = 0; s < kShared; ++s) {
            const QList<std::optional<QString>> &values = store.values[s];
            for (qsizetype v = 0; v < values.size(); ++v) {
                if (!values.at(v))
                    columns[s].none = quint32(v);
                else
                    columns[s].byText.insert(*values.at(v), quint32(v));
            }
        }
    }

    quint32 number(QList<std::optional<QString>> &values, std::size_t slot,
                   const std::optional<QString> &value)
    {
        Column &column = columns[slot];
        if (!value) {
            if (column.none == kNoValue) {
                column.none = quint32(values.size());
                values.append(std::nullopt);
            }
            return column.none;
        }
        const QString &text = *value;
        if (column.last != kNoValue && text.constData() == column.lastData && text.size() == column.lastSize)
            return column.last;
        qsizetype found = column.byAddress.find(text);
        if (found == TextPositions::none) {
            auto it = column.byText.constFind(text);
            if (it == column.byText.constEnd()) {
                it = column.byText.insert(text, quint32(values.size()));
                values.append(text);
                // Only the stored copy's address is noted: the column keeps
                // it alive, so no other text can take it over meanwhile.
                column.byAddress.insert(*values.last(), it.value());
            }
            found = it.value();
        }
        const QString &stored = *values.at(found);
        column.lastData = stored.constData();
        column.lastSize = stored.size();
        column.last = quint32(found);
        return column.last;
    }
};

DeliveryElements::Store::Store() = default;

DeliveryElements::Store::Store(const Store &other)
    : values(other.values)
    , chunks(other.chunks)
    , size(other.size)
{
}

DeliveryElements::Store::~Store() = default;

DeliveryElements::DeliveryElements()
    : m_store(std::make_shared<Store>())
{
}

DeliveryElements::DeliveryElements(std::initializer_list<DeliveryElement> elements)
    : DeliveryElements()
{
    for (const DeliveryElement &element : elements)
        append(element);
    squeeze();
}

DeliveryElements::DeliveryElements(const QList<DeliveryElement> &elements)
    : DeliveryElements()
{
    for (const DeliveryElement &element : elements)
        append(element);
    squeeze();
}

qsizetype DeliveryElements::size() const
{
    return m_store ? m_store->size : 0;
}

DeliveryElements::Store &DeliveryElements::writable()
{
    if (!m_store)
        m_store = std::make_shared<Store>();
    else if (m_store.use_count() > 1)
        m_store = std::make_shared<Store>(*m_store);
    if (!m_store->interning)
        m_store->interning = std::make_unique<Interning>(*m_store);
    return *m_store;
}

void DeliveryElements::append(const DeliveryElement &element)
{
    Row row;
    // An address seen in a field belongs to a text that its column keeps
    // alive: the element's texts are not kept, only copies of them.
    const auto put = [this, &row](std::size_t f, const auto &value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::optional<bool>>) {
            row.flag = value;
        } else {
            std::optional<QString> text = value;
            if (kPlaces[f] == Place::own)
                row.own[kSlots[f]] = std::move(text);
            else
                row.shared[kSlots[f]] = number(f, text);
        }
    };
#define KESTRIO_DELIVERY_PUT(name, key, kind, place, values) put(std::size_t(Field::name), element.name);
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_PUT)
#undef KESTRIO_DELIVERY_PUT
    append(std::move(row));
}

quint32 DeliveryElements::number(std::size_t field, const std::optional<QString> &value)
{
    Q_ASSERT(kPlaces[field] == Place::shared);
    Store &store = writable();
    const std::size_t slot = kSlots[field];
    return store.interning->number(store.values[slot], slot, value);
}

void DeliveryElements::append(Row row)
{
    Store &store = writable();
    if (store.chunks.isEmpty() || store.chunks.last().size() == kChunkRows)
        store.chunks.append(QList<Row>());
    // A chunk grows by doubling up to its full size: a list of one item (a product
    // made anew after a status change) does not hold room for thousands.
    QList<Row> &chunk = store.chunks.last();
    if (chunk.size() == chunk.capacity())
        chunk.reserve(std::min(kChunkRows, std::max<qsizetype>(16, 2 * chunk.size())));
    chunk.append(std::move(row));
    ++store.size;
}

void DeliveryElements::squeeze()
{
    if (!m_store
        || (!m_store->interning
            && (m_store->chunks.isEmpty() || m_store->chunks.last().size() == kChunkRows)))
        return;
    if (m_store.use_count() > 1)
        m_store = std::make_shared<Store>(*m_store);
    m_store->interning.reset();
    if (!m_store->chunks.isEmpty())
        m_store->chunks.last().squeeze();
}

qsizetype DeliveryElements::reservedRows() const
{
    qsizetype rows = 0;
    if (m_store) {
        for (const QList<Row> &chunk : m_store->chunks)
            rows += chunk.capacity();
    }
    return rows;
}

DeliveryElement DeliveryElements::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    DeliveryElement element;
#define KESTRIO_DELIVERY_GET(name, key, kind, place, values) element.name = value<Field::name>(i);
    OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_GET)
#undef KESTRIO_DELIVERY_GET
    return element;
}

bool operator==(const DeliveryElements &a, const DeliveryElements &b)
{
    if (a.size() != b.size())
        return false;
    if (a.m_store == b.m_store)
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

} // namespace kestrio
