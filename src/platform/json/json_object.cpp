/*
 * Stores a JSON object as a vector of key/value pairs in insertion order, and each look-up, insert
 * and remove scans that vector by key. The constructors differ only in how they treat repeated
 * keys: the initializer list goes through insert, the vector constructor folds repeats with a
 * temporary hash, and the DistinctKeys one takes the vector as it is. Equality compares the
 * vectors pair by pair, so the same members in another order are unequal.
 */
#include "platform/json/json_object.h"

#include <QHash>

#include <algorithm>

namespace kestrio {

JsonObject::JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<Member> members)
{
    m_members.reserve(members.size());
    // Each insert scans the members already kept, so a list of n members costs about n²/2
    // comparisons, which only short literal lists can afford.
    for (const auto &[key, value] : members)
        insert(key, value);
}

JsonObject::JsonObject(std::vector<Member> members)
{
    // A hash keeps large objects (from outside input) from costing quadratic time.
    QHash<QString, size_t> index;
    index.reserve(qsizetype(members.size()));
    m_members.reserve(members.size());
    for (auto &member : members) {
        // Example: a=1, b=2, a=3 gives the index a→0, b→1; the third pair finds a at 0 and
        // overwrites it, leaving [a=3, b=2].
        const auto found = index.constFind(member.first);
        if (found != index.cend()) {
            m_members[*found].second = std::move(member.second);
        } else {
            // The position is recorded before push_back because the new member lands at the
            // current size.
            index.insert(member.first, m_members.size());
            m_members.push_back(std::move(member));
        }
    }
}

JsonObject::JsonObject(std::vector<Member> members, DistinctKeys)
    : m_members(std::move(members))
{
}

JsonObject::JsonObject(const JsonObject &other) = default;
JsonObject::JsonObject(JsonObject &&other) noexcept = default;
JsonObject &JsonObject::operator=(const JsonObject &other) = default;
JsonObject &JsonObject::operator=(JsonObject &&other) noexcept = default;
JsonObject::~JsonObject() = default;

qsizetype JsonObject::size() const
{
    return qsizetype(m_members.size());
}

bool JsonObject::isEmpty() const
{
    return m_members.empty();
}

bool JsonObject::contains(const QString &key) const
{
    return find(key) != nullptr;
}

const JsonValue *JsonObject::find(const QString &key) const
{
    // The first match is returned, which is the only one for objects built through insert or the
    // vector constructor.
    for (const auto &member : m_members) {
        if (member.first == key)
            return &member.second;
    }
    return nullptr;
}

JsonValue JsonObject::value(const QString &key) const
{
    const JsonValue *found = find(key);
    // A missing key and a key holding null both give a null value; find or contains tells them
    // apart.
    return found ? *found : JsonValue();
}

QStringList JsonObject::keys() const
{
    QStringList result;
    result.reserve(size());
    for (const auto &member : m_members)
        result.append(member.first);
    return result;
}

void JsonObject::insert(const QString &key, const JsonValue &value)
{
    // The copy is handed to the move overload so that the key scan lives in one place.
    insert(key, JsonValue(value));
}

void JsonObject::insert(const QString &key, JsonValue &&value)
{
    for (auto &member : m_members) {
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    }
    // Only reached when no member has the key, so new keys go to the end.
    m_members.emplace_back(key, std::move(value));
}

void JsonObject::remove(const QString &key)
{
    // Every member with the key goes, including repeats kept by the DistinctKeys constructor; the
    // others keep their order.
    std::erase_if(m_members, [&key](const Member &member) { return member.first == key; });
}

JsonObject::const_iterator JsonObject::begin() const
{
    return m_members.begin();
}

JsonObject::const_iterator JsonObject::end() const
{
    return m_members.end();
}

bool operator==(const JsonObject &a, const JsonObject &b)
{
    return a.m_members == b.m_members;
}

} // namespace kestrio
