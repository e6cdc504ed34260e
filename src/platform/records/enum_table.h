#pragma once

#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace kestrio::records {

// The names of an enumeration of records, in declaration order: value i of the
// enum is names[i], and its wire name equals its name. An enumeration takes part
// in records by offering, through argument-dependent lookup,
//     constexpr EnumTable<E, N> recordEnumTable(E);
// (a hidden friend of the class that declares E does).
template <class E, std::size_t N> struct EnumTable {
    const char *typeName;
    std::array<const char *, N> names;

    [[nodiscard]] constexpr const char *nameOf(E value) const { return names[std::size_t(value)]; }
    [[nodiscard]] std::optional<E> valueOf(const QString &name) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (name == QLatin1StringView(names[i]))
                return E(i);
        }
        return std::nullopt;
    }
};

template <class E>
concept RecordEnum = std::is_enum_v<E> && requires(E e)
{
    recordEnumTable(e);
};

template <RecordEnum E> constexpr auto enumTable()
{
    return recordEnumTable(E{});
}

// The text form of a value: its name.
template <RecordEnum E> QString enumName(E value)
{
    return QString::fromLatin1(enumTable<E>().nameOf(value));
}

} // namespace kestrio::records
