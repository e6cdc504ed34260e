#include "api/strategies/live/deliveries_answer_reader.h"

#include "platform/json/exact_utf8.h"
#include "platform/json/json_cursor.h"
#include "platform/json/shared_text_pool.h"
#include "platform/json/short_bytes.h"

#include <QStringBuilder>

#include <array>
#include <bit>

namespace kestrio {

namespace {

using Kind = JsonCursor::Kind;

using ostrel_api::delivery_table::kFieldCount;
using ostrel_api::delivery_table::kRowAtPlace;

// One key of a delivery object and where its value goes.
struct DeliveryField {
    const char *key = nullptr;
    std::optional<QString> DeliveryElement::*optionalText = nullptr;
    QString DeliveryElement::*requiredText = nullptr;
    std::optional<bool> DeliveryElement::*flag = nullptr;
};

constexpr DeliveryField deliveryField(const char *key, std::optional<QString> DeliveryElement::*member)
{
    return {key, member, nullptr, nullptr};
}
constexpr DeliveryField deliveryField(const char *key, QString DeliveryElement::*member)
{
    return {key, nullptr, member, nullptr};
}
constexpr DeliveryField deliveryField(const char *key, std::optional<bool> DeliveryElement::*member)
{
    return {key, nullptr, nullptr, member};
}

// In the order in which the backend writes them.
constexpr std::array<DeliveryField, kFieldCount> kDeliveryFields = [] {
    std::array<DeliveryField, kFieldCount> fields{};
#define KESTRIO_READER_FIELD(name, key, kind, place, values)                                                 \
    fields[place] = deliveryField(#key, &DeliveryElement::name);
    OSTREL_DELIVERY_FIELDS(KESTRIO_READER_FIELD)
#undef KESTRIO_READER_FIELD
    return fields;
}();

const std::array<DeliveryField, kFieldCount> &deliveryFields()
{
    return kDeliveryFields;
}

// The fields an item cannot do without, by bit.
constexpr quint32 kRequired = [] {
    quint32 bits = 0;
    for (size_t f = 0; f < kFieldCount; ++f) {
        if (kDeliveryFields[f].requiredText)
            bits |= 1u << f;
    }
    return bits;
}();
static_assert(kFieldCount <= 32, "the reader keeps a bit per field");

constexpr int kNoField = -1;

// The keys as byte views, their lengths worked out once.
const std::array<QByteArrayView, kFieldCount> &deliveryKeys()
{
    static const std::array<QByteArrayView, kFieldCount> keys = [] {
        std::array<QByteArrayView, kFieldCount> out;
        for (size_t f = 0; f < out.size(); ++f)
            out[f] = QByteArrayView(deliveryFields()[f].key);
        return out;
    }();
    return keys;
}

class Reader {
public:
    explicit Reader(QByteArrayView body)
        : m_cursor(body)
    {
    }

    DeliveriesAnswer run()
    {
        if (m_cursor.peekKind() == Kind::Object)
            readAnswer();
        else if (m_cursor.skipValue())
            m_error = QStringLiteral("expected a JSON object as the answer");
        m_cursor.finish();

        DeliveriesAnswer answer;
        if (m_cursor.failed()) {
            answer.notJson = true;
            answer.error =
                m_cursor.error() % QStringLiteral(" at byte ") % QString::number(m_cursor.errorOffset());
        } else if (!m_error.isEmpty()) {
            answer.error = m_error;
        } else {
            m_elements.squeeze();
            answer.elements = std::move(m_elements);
        }
        return answer;
    }

private:
    void readAnswer()
    {
        m_cursor.enterObject();
        JsonCursor::Key key;
        while (m_cursor.nextKey(key)) {
            if (!key.is(QLatin1StringView("container"))) {
                m_cursor.skipValue();
                continue;
            }
            // Of repeated keys the last one counts, with whatever it spoils.
            m_elements = DeliveryElements();
            m_pools = {};
            m_noneNumbers.fill(SharedTextPool::noNumber);
            m_error.clear();
            switch (m_cursor.peekKind()) {
            case Kind::Null:
                m_cursor.skipValue();
                break;
            case Kind::Array:
                readContainer();
                break;
            default:
                if (m_cursor.skipValue())
                    m_error = QStringLiteral("\"container\" is not a JSON array");
                break;
            }
        }
    }

    void readContainer()
    {
        m_cursor.enterArray();
        while (m_cursor.nextElement()) {
            const Kind kind = m_cursor.peekKind();
            if (kind != Kind::Object || !m_error.isEmpty()) {
                // The rest is still read: a text that is not JSON says so first.
                if (m_cursor.skipValue() && m_error.isEmpty())
                    m_error = kind == Kind::Null
                                  ? QStringLiteral("a JSON null in \"container\"")
                                  : QStringLiteral("an item of \"container\" is not a JSON object");
                continue;
            }
            readDelivery();
        }
    }

    void readDelivery()
    {
        using delivery_columns::kPlaces;
        using delivery_columns::kSlots;
        using delivery_columns::Place;
        const auto &fields = deliveryFields();
        // Straight into a row of the columns: each repeated value's number
        // is noted with its bytes in the pool, so a value seen before costs
        // one look-up.
        DeliveryElements::Row row;
        quint32 present = 0;  // a value was set, by field
        quint32 wrong = 0;    // the value counting is of the wrong type, by field
        quint32 numbered = 0; // a repeated field's number is in the row, by field
        int index = 0;
        int previous = kNoField;
        JsonCursor::Key key;
        m_cursor.enterObject();
        while (m_cursor.nextKey(key)) {
            const int f = fieldOf(key, index++, previous);
            if (f == kNoField) {
                m_cursor.skipValue();
                continue;
            }
            previous = f;
            const DeliveryField &field = fields[size_t(f)];
            // The field's row in the table, by which the columns know it.
            const std::size_t column = kRowAtPlace[size_t(f)];
            const Place place = kPlaces[column];
            const std::size_t slot = kSlots[column];
            const quint32 bit = 1u << f;
            const Kind kind = m_cursor.peekKind();
            wrong &= ~bit;
            if (kind == Kind::Null) {
                // Null is as good as absent, also after an earlier value.
                present &= ~bit;
                if (field.optionalText && place == Place::own) {
                    row.own[slot] = std::nullopt;
                } else if (field.optionalText) {
                    row.shared[slot] = noneNumber(column);
                    numbered |= bit;
                } else if (field.flag) {
                    row.flag = std::nullopt;
                }
                m_cursor.skipValue();
                continue;
            }
            if (field.flag) {
                if (kind == Kind::True || kind == Kind::False) {
                    row.flag = kind == Kind::True;
                    present |= bit;
                } else {
                    wrong |= bit;
                }
                m_cursor.skipValue();
                continue;
            }
            if (kind != Kind::String) {
                wrong |= bit;
                m_cursor.skipValue();
                continue;
            }
            if (place == Place::own) {
                std::optional<QString> text = readOwnText();
                if (!text)
                    return;
                row.own[slot] = std::move(*text);
            } else {
                const std::optional<quint32> number = readNumber(f, column);
                if (!number)
                    return;
                row.shared[slot] = *number;
                numbered |= bit;
            }
            present |= bit;
        }
        if (m_cursor.failed())
            return;
        if (wrong) {
            const int f = std::countr_zero(wrong);
            m_error = QStringLiteral("a delivery's \"") % QLatin1StringView(fields[size_t(f)].key)
                      % QStringLiteral("\" is not a JSON ")
                      % (fields[size_t(f)].flag ? u"boolean" : u"string");
            return;
        }
        if ((present & kRequired) != kRequired)
            return;
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            const std::size_t column = kRowAtPlace[f];
            if (kPlaces[column] == Place::shared && !(numbered & (1u << f)))
                row.shared[kSlots[column]] = noneNumber(column);
        }
        m_elements.append(std::move(row));
    }

    quint32 noneNumber(std::size_t column)
    {
        quint32 &number = m_noneNumbers[column];
        if (number == SharedTextPool::noNumber)
            number = m_elements.number(column, std::nullopt);
        return number;
    }

    // Keys mostly come in the same order in every delivery: the key read at
    // this member index last time is tried first, then the field after the
    // one before (some deliveries lack a key or two), by their bytes.
    int fieldOf(const JsonCursor::Key &key, int index, int previous)
    {
        const auto &keys = deliveryKeys();
        if (key.escaped) {
            for (size_t f = 0; f < keys.size(); ++f) {
                if (key.is(QLatin1StringView(keys[f].data(), keys[f].size())))
                    return int(f);
            }
            return kNoField;
        }
        KeySlot *slot = size_t(index) < m_slots.size() ? &m_slots[size_t(index)] : nullptr;
        if (slot && !slot->raw.isNull() && sameBytes(slot->raw, key.raw))
            return slot->field;
        int found = kNoField;
        if (const size_t next = size_t(previous + 1); next < keys.size() && sameBytes(keys[next], key.raw)) {
            found = int(next);
        } else {
            for (size_t f = 0; f < keys.size(); ++f) {
                if (sameBytes(keys[f], key.raw)) {
                    found = int(f);
                    break;
                }
            }
        }
        if (slot)
            *slot = KeySlot{key.raw, found};
        return found;
    }

    // A text unique to its item: not pooled, a look-up would only cost.
    std::optional<QString> readOwnText()
    {
        if (const std::optional<QByteArrayView> raw = m_cursor.readPlainString()) {
            if (raw->isEmpty())
                return QString();
            bool ascii = true;
            for (const char c : *raw)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            return ascii ? QString::fromLatin1(*raw) : exactUtf8(*raw);
        }
        return m_cursor.readString(false);
    }

    // The number of the value of a repeated field (f by its place in the
    // answer, column by its row in the table); none when the text is not JSON.
    std::optional<quint32> readNumber(int f, std::size_t column)
    {
        if (const std::optional<QByteArrayView> raw = m_cursor.readPlainString()) {
            SharedTextPool::Shared &shared = m_pools[size_t(f)].entry(*raw);
            if (shared.number == SharedTextPool::noNumber)
                shared.number = m_elements.number(column, shared.text);
            return shared.number;
        }
        // Escaped texts (rare) are found among the column's values by their contents.
        const std::optional<QString> text = m_cursor.readString(false);
        if (!text)
            return std::nullopt;
        return m_elements.number(column, text);
    }

    struct KeySlot {
        QByteArrayView raw;
        int field = kNoField;
    };

    JsonCursor m_cursor;
    std::array<KeySlot, 32> m_slots;
    // Per field: the values of one field repeat among themselves.
    std::array<SharedTextPool, kFieldCount> m_pools;
    // Per column: the number of none among its values, once it has one.
    std::array<quint32, kFieldCount> m_noneNumbers = [] {
        std::array<quint32, kFieldCount> numbers{};
        numbers.fill(SharedTextPool::noNumber);
        return numbers;
    }();
    DeliveryElements m_elements;
    QString m_error;
};

} // namespace

DeliveriesAnswer DeliveriesAnswerReader::read(QByteArrayView body)
{
    return Reader(body).run();
}

} // namespace kestrio
