/*
 * Each factory builds a RecordError of one kind and fills only the fields that kind uses, leaving
 * the rest empty. Nested and deserialization errors keep a shared const copy of the inner error,
 * so a chain of errors can be walked. cause() follows only Deserialization links. toString()
 * writes one sentence per kind and, for NestedField and Deserialization, appends the inner error's
 * text.
 */
#include "platform/records/record_error.h"

#include <QStringBuilder>

namespace kestrio::records {

using namespace Qt::StringLiterals;

RecordError RecordError::nullField(const QString &model, const QString &field)
{
    RecordError e;
    e.m_kind = Kind::NullField;
    e.m_type = model;
    e.m_field = field;
    return e;
}

RecordError RecordError::nestedField(const QString &model, const QString &field, const RecordError &inner)
{
    RecordError e;
    e.m_kind = Kind::NestedField;
    e.m_type = model;
    e.m_field = field;
    e.m_inner = std::make_shared<const RecordError>(inner);
    return e;
}

RecordError RecordError::deserialization(const QString &type, const JsonValue &input,
                                         const RecordError &inner)
{
    RecordError e;
    e.m_kind = Kind::Deserialization;
    e.m_type = type;
    e.m_input = input;
    e.m_inner = std::make_shared<const RecordError>(inner);
    return e;
}

RecordError RecordError::format(const QString &message, const QString &source)
{
    RecordError e;
    e.m_kind = Kind::Format;
    e.m_message = message;
    // The text that could not be parsed is stored in the field slot, so field() returns it for
    // Format errors, but toString() does not show it.
    e.m_field = source;
    return e;
}

RecordError RecordError::argument(const QString &message, const QString &name, const QString &value)
{
    RecordError e;
    e.m_kind = Kind::Argument;
    e.m_message = message;
    e.m_field = name;
    e.m_value = value;
    return e;
}

RecordError RecordError::noSerializer(const QString &type)
{
    RecordError e;
    e.m_kind = Kind::NoSerializer;
    e.m_type = type;
    return e;
}

const RecordError &RecordError::cause() const
{
    const RecordError *e = this;
    // NestedField links are not followed. For example, Deserialization("List<int>") around
    // Argument yields the Argument, while NestedField around anything yields the NestedField
    // itself.
    while (e->m_kind == Kind::Deserialization && e->m_inner)
        e = e->m_inner.get();
    return *e;
}

QString RecordError::toString() const
{
    switch (m_kind) {
    case Kind::NullField:
        return u"Tried to build class \""_s % m_type % u"\" with null for non-nullable field \""_s % m_field
               % u"\"."_s;
    case Kind::NestedField:
        return u"Building class \""_s % m_type % u"\" failed because the nested builder of field \""_s
               % m_field % u"\" threw: "_s % (m_inner ? m_inner->toString() : QString());
    case Kind::Deserialization:
        return u"Deserializing to \""_s % m_type % u"\" failed: "_s
               % (m_inner ? m_inner->toString() : QString());
    case Kind::Format:
        return u"Invalid format: "_s % m_message;
    case Kind::Argument: {
        // With message "bad", name "x" and value "7", the result is "Invalid argument (x): bad:
        // 7". With no name and no value, it is "Invalid argument: bad".
        const QString shown = m_value.isEmpty() ? QString() : QString(u": "_s % m_value);
        if (m_field.isEmpty())
            return u"Invalid argument: "_s % m_message % shown;
        return u"Invalid argument ("_s % m_field % u"): "_s % m_message % shown;
    }
    case Kind::NoSerializer:
        return u"No serializer for \""_s % m_type % u"\"."_s;
    }
    // This is reached only when m_kind holds a value outside the enumerators handled above, and it
    // gives an empty string.
    return {};
}

} // namespace kestrio::records
