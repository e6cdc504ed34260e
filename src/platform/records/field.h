#pragma once

#include <QLatin1StringView>

namespace kestrio::records {

enum class Presence {
    Required, // building fails while it is unset
    Optional, // may stay unset; then left out of the JSON and the text form
    Always,   // a list or map that is never unset: empty unless filled, always written
};

// One row of a record's field table: the field's name (text form and build
// errors), its JSON key, the member holding it and its presence. Required and
// optional members are std::optional; Always members are plain lists or maps.
template <class Owner, class Member> struct Field {
    const char *name;
    const char *key;
    Member Owner::*member;
    Presence presence;
    bool nullMapValuesAbsent = false;

    // For a map read from a peer that writes null for unset entries.
    [[nodiscard]] constexpr Field nullValuesAbsent() const
    {
        Field f = *this;
        f.nullMapValuesAbsent = true;
        return f;
    }
};

template <class O, class M> constexpr Field<O, M> required(const char *name, M O::*member)
{
    return {name, name, member, Presence::Required};
}
// A field whose name is not its JSON key (a reserved word: "operator_" / "operator").
template <class O, class M> constexpr Field<O, M> required(const char *name, const char *key, M O::*member)
{
    return {name, key, member, Presence::Required};
}
template <class O, class M> constexpr Field<O, M> optional(const char *name, M O::*member)
{
    return {name, name, member, Presence::Optional};
}
template <class O, class M> constexpr Field<O, M> optional(const char *name, const char *key, M O::*member)
{
    return {name, key, member, Presence::Optional};
}
template <class O, class M> constexpr Field<O, M> always(const char *name, M O::*member)
{
    return {name, name, member, Presence::Always};
}

} // namespace kestrio::records
