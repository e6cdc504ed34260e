#pragma once

#include "platform/records/builder.h"
#include "platform/records/field.h"
#include "platform/records/value_traits.h"

#include <array>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace kestrio::records {

// An immutable record, declared once as a struct of fields with a field table:
//
//     template<class P>
//     struct PublicObjectIdFields {
//         using Package = P;                   // the client package's tag
//         static constexpr const char *modelName = "PublicObjectId";
//         std::optional<QString> id;
//         static constexpr auto fields() { return std::tuple{records::required("id",
//         &PublicObjectIdFields::id)}; }
//     };
//     using PublicObjectId = records::Record<PublicObjectIdFields<MyPackage>>;
//
// Required and optional fields are std::optional members, lists (QList) and
// maps (OrderedMap) that are never unset are plain members. Field values are
// QString, qint64, double, bool, QDateTime (UTC), Date<P>, JsonValue (raw),
// enumerations with an EnumTable, other records, and lists and maps of these.
// Values are made only by Builder::build(), which checks the required fields,
// and are shared. A Registry<P> lists the types a package writes and reads.
template <class F> class Record {
public:
    using Fields = F;
    using Package = typename F::Package;

    [[nodiscard]] const F &operator*() const { return *m_data; }
    [[nodiscard]] const F *operator->() const { return m_data.get(); }

    [[nodiscard]] static QString modelName() { return QString::fromLatin1(F::modelName); }

    // The factory: a new builder, updated by the function, built.
    template <class Fn> [[nodiscard]] static Result<Record> make(Fn &&updates)
    {
        Builder<F> builder;
        builder.update(std::forward<Fn>(updates));
        return builder.build();
    }

    [[nodiscard]] Builder<F> toBuilder() const
    {
        Builder<F> builder;
        builder.replace(*this);
        return builder;
    }

    template <class Fn> [[nodiscard]] Result<Record> rebuild(Fn &&updates) const
    {
        Builder<F> builder = toBuilder();
        builder.update(std::forward<Fn>(updates));
        return builder.build();
    }

    [[nodiscard]] bool isSameObject(const Record &other) const { return m_data == other.m_data; }

    [[nodiscard]] quint32 hashCode() const;

    // "Model {" and one line per set field ("name=value,") indented by two
    // blanks more than depth, then "}" at depth.
    [[nodiscard]] QString toString(int depth = 0) const;

    // Same object, or every field equal in table order. Records of different
    // tables (models, or the same model of another package) do not compare.
    friend bool operator==(const Record &a, const Record &b)
    {
        return a.isSameObject(b) || equalFields(*a.m_data, *b.m_data);
    }

private:
    friend class Builder<F>;

    explicit Record(std::shared_ptr<const F> data)
        : m_data(std::move(data))
    {
    }
    static bool equalFields(const F &a, const F &b);

    std::shared_ptr<const F> m_data;
};

namespace detail {

template <class M> struct MemberTraits {
    using Value = M;
    static constexpr bool isOptional = false;
};
template <class X> struct MemberTraits<std::optional<X>> {
    using Value = X;
    static constexpr bool isOptional = true;
};

template <class T> inline constexpr bool isRecord = false;
template <class F> inline constexpr bool isRecord<Record<F>> = true;

// Calls fn with each row of F's table in order until it returns true;
// returns whether it stopped early.
template <class F, class Fn> bool forEachFieldUntil(Fn &&fn)
{
    return std::apply([&](const auto &...field) { return (fn(field) || ...); }, F::fields());
}

// F's field table for reading: the JSON keys and one reader per row, by row.
template <class F> struct FieldReaders {
    using Reader = bool (*)(F &, const JsonValue &, std::optional<RecordError> &);
    static constexpr size_t count = std::tuple_size_v<decltype(F::fields())>;

    std::array<QLatin1StringView, count> keys;
    std::array<Reader, count> readers;
    bool distinctKeys = true;

    static const FieldReaders &table()
    {
        static const FieldReaders readers = make(std::make_index_sequence<count>{});
        return readers;
    }

    // The row whose key is key, searched from row `from` on and round;
    // count when none is. Of rows sharing a key the first one counts.
    [[nodiscard]] size_t find(const QString &key, size_t from) const
    {
        if (!distinctKeys)
            from = 0;
        for (size_t k = 0; k < count; ++k) {
            size_t i = from + k;
            if (i >= count)
                i -= count;
            if (key == keys[i])
                return i;
        }
        return count;
    }

private:
    template <size_t... I> static FieldReaders make(std::index_sequence<I...>)
    {
        FieldReaders out;
        const auto fields = F::fields();
        ((out.keys[I] = QLatin1StringView(std::get<I>(fields).key)), ...);
        ((out.readers[I] = &readOne<I>), ...);
        for (size_t i = 0; i < count; ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (out.keys[i] == out.keys[j])
                    out.distinctKeys = false;
            }
        }
        return out;
    }

    template <size_t I>
    static bool readOne(F &fields, const JsonValue &value, std::optional<RecordError> &error)
    {
        const auto field = std::get<I>(F::fields());
        auto &x = fields.*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename MemberTraits<M>::Value;
        Result<Value> v = ValueTraits<Value>::read(value, ReadOptions{field.nullMapValuesAbsent});
        if (!v) {
            error = v.error();
            return false;
        }
        x = std::move(v).value();
        return true;
    }
};

} // namespace detail

template <class F> bool Record<F>::equalFields(const F &a, const F &b)
{
    bool equal = true;
    detail::forEachFieldUntil<F>([&](const auto &field) {
        const auto &x = a.*(field.member);
        const auto &y = b.*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename detail::MemberTraits<M>::Value;
        if constexpr (detail::MemberTraits<M>::isOptional)
            equal = x.has_value() == y.has_value() && (!x || ValueTraits<Value>::equal(*x, *y));
        else
            equal = ValueTraits<M>::equal(x, y);
        return !equal;
    });
    return equal;
}

template <class F> quint32 Record<F>::hashCode() const
{
    quint32 hash = 0;
    detail::forEachFieldUntil<F>([&](const auto &field) {
        const auto &x = (*m_data).*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename detail::MemberTraits<M>::Value;
        quint32 fieldHash = 0;
        if constexpr (detail::MemberTraits<M>::isOptional)
            fieldHash = x ? ValueTraits<Value>::hash(*x) : 0;
        else
            fieldHash = ValueTraits<M>::hash(x);
        hash = HashCombine::combine(hash, fieldHash);
        return false;
    });
    return HashCombine::finish(hash);
}

template <class F> QString Record<F>::toString(int depth) const
{
    QString out = modelName() % u" {\n";
    const QString indent = detail::indent(depth + 2);
    detail::forEachFieldUntil<F>([&](const auto &field) {
        const auto &x = (*m_data).*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename detail::MemberTraits<M>::Value;
        if constexpr (detail::MemberTraits<M>::isOptional) {
            if (x)
                out += indent % QLatin1StringView(field.name) % u'=' % ValueTraits<Value>::text(*x, depth + 2)
                       % u",\n";
        } else {
            out +=
                indent % QLatin1StringView(field.name) % u'=' % ValueTraits<M>::text(x, depth + 2) % u",\n";
        }
        return false;
    });
    return out % detail::indent(depth) % u'}';
}

template <class F> void Builder<F>::unpack()
{
    if (m_held) {
        m_fields = **m_held;
        m_held.reset();
    }
}

template <class F> Result<Record<F>> Builder<F>::build()
{
    if (m_held)
        return *m_held;

    std::optional<RecordError> error;
    // Nested records first: an unset required one is built from an empty
    // builder, and its failure is reported before any unset field of ours.
    // The fields are checked where they are and moved only once they pass
    // (a held value then stands for them).
    detail::forEachFieldUntil<F>([&](const auto &field) {
        const auto &x = m_fields.*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename detail::MemberTraits<M>::Value;
        if constexpr (detail::MemberTraits<M>::isOptional && detail::isRecord<Value>) {
            if (field.presence == Presence::Required && !x) {
                Result<Value> nested = Builder<typename Value::Fields>().build();
                if (!nested) {
                    error = RecordError::nestedField(Record<F>::modelName(), QString::fromLatin1(field.name),
                                                     nested.error());
                    return true;
                }
            }
        }
        return false;
    });
    if (!error) {
        detail::forEachFieldUntil<F>([&](const auto &field) {
            const auto &x = m_fields.*(field.member);
            using M = std::remove_cvref_t<decltype(x)>;
            using Value = typename detail::MemberTraits<M>::Value;
            if constexpr (detail::MemberTraits<M>::isOptional && detail::isRecord<Value>) {
                // Filled in below from an empty builder, which built above.
            } else if constexpr (detail::MemberTraits<M>::isOptional) {
                if (field.presence == Presence::Required && !x) {
                    error = RecordError::nullField(Record<F>::modelName(), QString::fromLatin1(field.name));
                    return true;
                }
            } else {
                Q_ASSERT(field.presence == Presence::Always);
            }
            return false;
        });
    }
    if (error)
        return *error;

    F data = std::move(m_fields);
    detail::forEachFieldUntil<F>([&](const auto &field) {
        auto &x = data.*(field.member);
        using M = std::remove_cvref_t<decltype(x)>;
        using Value = typename detail::MemberTraits<M>::Value;
        if constexpr (detail::MemberTraits<M>::isOptional && detail::isRecord<Value>) {
            if (field.presence == Presence::Required && !x)
                x = Builder<typename Value::Fields>().build().value();
        }
        return false;
    });
    Record<F> built(std::make_shared<const F>(std::move(data)));
    m_held = built;
    return built;
}

// Records as field values: a JSON object with the keys in table order, unset
// optional fields left out; read with null members counting as absent and
// unknown keys ignored.
template <class F> struct ValueTraits<Record<F>> {
    static QString typeName() { return Record<F>::modelName(); }

    static Result<JsonValue> write(const Record<F> &record)
    {
        JsonObject out;
        std::optional<RecordError> error;
        detail::forEachFieldUntil<F>([&](const auto &field) {
            const auto &x = (*record).*(field.member);
            using M = std::remove_cvref_t<decltype(x)>;
            using Value = typename detail::MemberTraits<M>::Value;
            std::optional<Result<JsonValue>> v;
            if constexpr (detail::MemberTraits<M>::isOptional) {
                if (!x)
                    return false;
                v.emplace(ValueTraits<Value>::write(*x));
            } else {
                v.emplace(ValueTraits<M>::write(x));
            }
            if (!*v) {
                error = v->error();
                return true;
            }
            out.insert(QString::fromLatin1(field.key), std::move(*v).value());
            return false;
        });
        if (error)
            return *error;
        return JsonValue(std::move(out));
    }

    static Result<Record<F>> read(const JsonValue &json, ReadOptions = {})
    {
        const JsonObject *object = json.asObject();
        if (!object)
            return detail::wrongType(typeName(), json, JsonValue::Type::Object);
        Builder<F> builder;
        F &fields = *builder;
        using Readers = detail::FieldReaders<F>;
        const Readers &readers = Readers::table();
        // Keys mostly come in table order: each search starts after the last match.
        size_t next = 0;
        for (const auto &[key, value] : *object) {
            if (value.isNull())
                continue;
            const size_t row = readers.find(key, next);
            if (row == Readers::count)
                continue;
            next = row + 1;
            std::optional<RecordError> error;
            if (!readers.readers[row](fields, value, error))
                return detail::wrap(typeName(), json, *error);
        }
        Result<Record<F>> built = builder.build();
        if (!built)
            return detail::wrap(typeName(), json, built.error());
        return built;
    }

    static bool equal(const Record<F> &a, const Record<F> &b) { return a == b; }
    static quint32 hash(const Record<F> &v) { return v.hashCode(); }
    static QString text(const Record<F> &v, int depth) { return v.toString(depth); }
};

} // namespace kestrio::records
