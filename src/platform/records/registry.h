#pragma once

#include "platform/records/record.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <typeindex>
#include <vector>

namespace kestrio::records {

// The serializers of one client package: the types it registered, found by
// C++ type and by wire name. Writing gives an ordered JSON tree; reading takes
// one and applies the strict rules of the types. A type the package did not
// register (a record of another package, say) is refused.
template <class Package> class Registry {
public:
    template <class... Types> [[nodiscard]] static Registry of()
    {
        Registry registry;
        registry.add<Types...>();
        return registry;
    }

    // A later registration of the same wire name replaces the earlier one.
    template <class... Types> void add() { (addOne<Types>(), ...); }

    [[nodiscard]] bool contains(const QString &wireName) const { return m_wireNames.contains(wireName); }
    template <class T> [[nodiscard]] bool contains() const
    {
        return std::find(m_types.begin(), m_types.end(), std::type_index(typeid(T))) != m_types.end();
    }
    // In registration order.
    [[nodiscard]] QStringList wireNames() const { return m_wireNames; }

    template <class T> [[nodiscard]] Result<JsonValue> serialize(const T &value) const
    {
        checkPackage<T>();
        if (!contains<T>())
            return RecordError::noSerializer(ValueTraits<T>::typeName());
        return ValueTraits<T>::write(value);
    }

    // A JSON null gives no value of any type, so it fails here.
    template <class T> [[nodiscard]] Result<T> deserialize(const JsonValue &json) const
    {
        checkPackage<T>();
        if (!contains<T>())
            return RecordError::noSerializer(ValueTraits<T>::typeName());
        if (json.isNull())
            return RecordError::deserialization(ValueTraits<T>::typeName(), json,
                                                RecordError::argument(QStringLiteral("no value")));
        return ValueTraits<T>::read(json);
    }

private:
    template <class T> static constexpr void checkPackage()
    {
        if constexpr (detail::isRecord<T>)
            static_assert(std::is_same_v<typename T::Package, Package>,
                          "a record of another package has no serializer here");
    }

    template <class T> void addOne()
    {
        checkPackage<T>();
        const QString wireName = ValueTraits<T>::typeName();
        if (const qsizetype at = m_wireNames.indexOf(wireName); at >= 0) {
            m_wireNames.removeAt(at);
            m_types.erase(m_types.begin() + at);
        }
        m_wireNames.append(wireName);
        m_types.emplace_back(typeid(T));
    }

    QStringList m_wireNames;
    std::vector<std::type_index> m_types;
};

} // namespace kestrio::records
