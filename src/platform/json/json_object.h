#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace kestrio {

class JsonValue;

// A JSON object that keeps its keys in insertion order, unlike QJsonObject.
// Look-ups are linear: our objects are records with a handful of keys.
// Equality compares keys, order and values.
class JsonObject {
public:
    using Member = std::pair<QString, JsonValue>;
    using const_iterator = std::vector<Member>::const_iterator;

    JsonObject();
    JsonObject(std::initializer_list<Member> members);
    // Of duplicate keys the last value wins, at the first key's place.
    explicit JsonObject(std::vector<Member> members);
    // For a reader that has checked already that no key repeats.
    struct DistinctKeys {};
    JsonObject(std::vector<Member> members, DistinctKeys);
    JsonObject(const JsonObject &other);
    JsonObject(JsonObject &&other) noexcept;
    JsonObject &operator=(const JsonObject &other);
    JsonObject &operator=(JsonObject &&other) noexcept;
    ~JsonObject();

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool contains(const QString &key) const;
    // The member's value, or nullptr when the key is missing.
    [[nodiscard]] const JsonValue *find(const QString &key) const;
    // The member's value, or a null value when the key is missing.
    [[nodiscard]] JsonValue value(const QString &key) const;
    [[nodiscard]] QStringList keys() const;

    // Appends a new key; an existing key keeps its place and takes the new value.
    void insert(const QString &key, const JsonValue &value);
    void insert(const QString &key, JsonValue &&value);
    void remove(const QString &key);

    [[nodiscard]] const_iterator begin() const;
    [[nodiscard]] const_iterator end() const;

    friend bool operator==(const JsonObject &a, const JsonObject &b);

private:
    std::vector<Member> m_members;
};

} // namespace kestrio

#include "platform/json/json_value.h"
