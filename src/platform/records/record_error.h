#pragma once

#include "platform/json/json_value.h"

#include <QString>

#include <memory>

namespace kestrio::records {

// Why a record could not be built, written or read. Reading wraps the error
// first raised once per level it passes (a Deserialization error around it);
// cause() looks through those wrappers.
class RecordError {
public:
    enum class Kind {
        NullField,       // a required field was unset when building
        NestedField,     // a nested record failed to build
        Deserialization, // reading a value of the declared type failed
        Format,          // a date or date-time text could not be parsed
        Argument,        // a value outside what a type takes (enum name, non-UTC date-time, JSON type)
        NoSerializer,    // the registry does not know the type
    };

    [[nodiscard]] static RecordError nullField(const QString &model, const QString &field);
    [[nodiscard]] static RecordError nestedField(const QString &model, const QString &field,
                                                 const RecordError &inner);
    [[nodiscard]] static RecordError deserialization(const QString &type, const JsonValue &input,
                                                     const RecordError &inner);
    [[nodiscard]] static RecordError format(const QString &message, const QString &source);
    // name: the argument that was refused, empty when there is none to name;
    // value: the refused value's text, where one is worth showing.
    [[nodiscard]] static RecordError argument(const QString &message, const QString &name = {},
                                              const QString &value = {});
    [[nodiscard]] static RecordError noSerializer(const QString &type);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The model (NullField, NestedField) or the declared type (Deserialization, NoSerializer).
    [[nodiscard]] QString type() const { return m_type; }
    // The field (NullField, NestedField) or the refused argument's name (Argument).
    [[nodiscard]] QString field() const { return m_field; }
    [[nodiscard]] QString message() const { return m_message; }
    // The refused value (Argument, where it was given).
    [[nodiscard]] QString value() const { return m_value; }
    // The JSON that was being read (Deserialization only).
    [[nodiscard]] const JsonValue &input() const { return m_input; }
    [[nodiscard]] const RecordError *inner() const { return m_inner.get(); }
    // The error first raised, below any Deserialization wrappers.
    [[nodiscard]] const RecordError &cause() const;

    // The input JSON is kept out of the text: it may hold a customer's data.
    [[nodiscard]] QString toString() const;

private:
    Kind m_kind = Kind::Argument;
    QString m_type;
    QString m_field;
    QString m_message;
    QString m_value;
    JsonValue m_input;
    std::shared_ptr<const RecordError> m_inner;
};

} // namespace kestrio::records
