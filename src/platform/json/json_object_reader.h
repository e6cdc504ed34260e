#pragma once

#include "platform/json/json_value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrio {

// Strict typed reading of the fields of one JSON object: a text field takes
// only a string, a flag only true/false, a whole number only an integer.
// Nothing is converted. The first mismatch is remembered, so a record reads
// all its fields and then checks ok() once.
//
// required*: a missing key, null or another type is an error; the result is
// then none.
// optional*: a missing key is absent (none); null is absent too unless the
// caller passes NullIs::Error; another type is an error.
class JsonObjectReader {
public:
    enum class NullIs { Absent, Error };

    explicit JsonObjectReader(const JsonObject &object, QString context = QString());
    // The reader keeps a reference: it must not outlive the object.
    JsonObjectReader(JsonObject &&, QString = QString()) = delete;

    [[nodiscard]] std::optional<QString> requiredString(const QString &key);
    [[nodiscard]] std::optional<QString> optionalString(const QString &key, NullIs null = NullIs::Absent);
    [[nodiscard]] std::optional<bool> requiredBool(const QString &key);
    [[nodiscard]] std::optional<bool> optionalBool(const QString &key, NullIs null = NullIs::Absent);
    [[nodiscard]] std::optional<qint64> requiredInteger(const QString &key);
    [[nodiscard]] std::optional<qint64> optionalInteger(const QString &key, NullIs null = NullIs::Absent);
    // Any number; an integer is taken as a double.
    [[nodiscard]] std::optional<double> requiredDouble(const QString &key);
    [[nodiscard]] std::optional<double> optionalDouble(const QString &key, NullIs null = NullIs::Absent);
    [[nodiscard]] std::optional<JsonArray> requiredArray(const QString &key);
    [[nodiscard]] std::optional<JsonArray> optionalArray(const QString &key, NullIs null = NullIs::Absent);
    [[nodiscard]] std::optional<JsonObject> requiredObject(const QString &key);
    [[nodiscard]] std::optional<JsonObject> optionalObject(const QString &key, NullIs null = NullIs::Absent);
    // An array whose every element is a string.
    [[nodiscard]] std::optional<QStringList> requiredStringList(const QString &key);
    [[nodiscard]] std::optional<QStringList> optionalStringList(const QString &key,
                                                                NullIs null = NullIs::Absent);

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    // The first mismatch, e.g. "UserData.email: expected string, got integer".
    [[nodiscard]] QString error() const { return m_error; }
    // Records a check of the caller's own (only the first error is kept).
    void fail(const QString &key, const QString &message);

    [[nodiscard]] const JsonObject &object() const { return m_object; }

private:
    enum class Presence { Required, Optional };
    const JsonValue *field(const QString &key, Presence presence, NullIs null, JsonValue::Type expected);
    template <typename T, typename Get>
    std::optional<T> read(const QString &key, Presence presence, NullIs null, JsonValue::Type expected,
                          Get get);
    std::optional<QStringList> readStringList(const QString &key, Presence presence, NullIs null);

    const JsonObject &m_object;
    QString m_context;
    QString m_error;
};

} // namespace kestrio
