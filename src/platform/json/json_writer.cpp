/*
 * Serialises a JsonValue tree into UTF-8 JSON by recursive descent. write() starts appendValue at
 * depth zero, which switches on the value's type: strings, keys included, go to appendString,
 * doubles go to appendDouble, and arrays and objects recurse with the depth raised by one. Every
 * helper appends to the one output buffer, so text comes out strictly in walk order. Indentation
 * is a flag passed down the recursion, and appendNewline writes nothing in compact mode.
 */
#include "platform/json/json_writer.h"

#include <QLocale>

#include <cmath>

namespace kestrio {
namespace {

const char hexDigits[] = "0123456789abcdef";

void appendEscapedUnit(QByteArray &out, char16_t unit)
{
    out.append("\\u");
    out.append(hexDigits[(unit >> 12) & 0xF]);
    out.append(hexDigits[(unit >> 8) & 0xF]);
    out.append(hexDigits[(unit >> 4) & 0xF]);
    out.append(hexDigits[unit & 0xF]);
}

void appendString(QByteArray &out, QStringView text)
{
    out.append('"');
    qsizetype runStart = 0;
    // Characters needing no escape are gathered into a run starting at runStart, and the run is
    // converted to UTF-8 in one call when an escape or the end of the text interrupts it.
    auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            out.append(text.sliced(runStart, end - runStart).toUtf8());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const char *shortEscape = nullptr;
        bool escape = false;
        switch (unit) {
        case u'"':
            shortEscape = "\\\"";
            break;
        case u'\\':
            shortEscape = "\\\\";
            break;
        case u'\b':
            shortEscape = "\\b";
            break;
        case u'\f':
            shortEscape = "\\f";
            break;
        case u'\n':
            shortEscape = "\\n";
            break;
        case u'\r':
            shortEscape = "\\r";
            break;
        case u'\t':
            shortEscape = "\\t";
            break;
        default:
            if (unit < 0x20 || unit == 0x2028 || unit == 0x2029) {
                escape = true;
            } else if (QChar::isHighSurrogate(unit)) {
                // A high surrogate followed by a low one steps past both, so each run handed to
                // toUtf8 holds only complete pairs; an unpaired half is escaped on its own
                // instead.
                if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
                    ++i; // a valid pair stays in the run
                else
                    escape = true;
            } else if (QChar::isLowSurrogate(unit)) {
                escape = true; // a low surrogate without its high half
            }
        }
        if (!shortEscape && !escape)
            continue;
        flushRun(i);
        if (shortEscape)
            out.append(shortEscape);
        else
            appendEscapedUnit(out, unit);
        // For "a\nb": at i=1 the run "a" is flushed, \n is appended and the next run starts at 2,
        // and the final flush adds "b".
        runStart = i + 1;
    }
    flushRun(text.size());
    out.append('"');
}

void appendDouble(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    if (value == 0) {
        out.append(std::signbit(value) ? "-0.0" : "0.0");
        return;
    }
    // Shortest form that reads back as the same double: 2.0 gives "2" and gets ".0" appended
    // below, while 1e+20 already has an exponent and is left as it is.
    QByteArray number = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    // Keep a double recognisable, so that 2.0 is not read back as the integer 2.
    if (!number.contains('.') && !number.contains('e'))
        number.append(".0");
    out.append(number);
}

void appendNewline(QByteArray &out, bool indented, int depth)
{
    if (!indented)
        return;
    out.append('\n');
    out.append(QByteArray(depth * 2, ' '));
}

void appendValue(QByteArray &out, const JsonValue &value, bool indented, int depth)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        out.append("null");
        return;
    case JsonValue::Type::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case JsonValue::Type::Integer:
        out.append(QByteArray::number(value.toInteger()));
        return;
    case JsonValue::Type::Double:
        appendDouble(out, value.toDouble());
        return;
    case JsonValue::Type::String:
        appendString(out, value.toString());
        return;
    case JsonValue::Type::Array: {
        const JsonArray &array = value.toArray();
        out.append('[');
        bool first = true;
        for (const JsonValue &element : array) {
            if (!first)
                out.append(',');
            first = false;
            appendNewline(out, indented, depth + 1);
            appendValue(out, element, indented, depth + 1);
        }
        // Each element goes on its own line one level deeper, and only a non-empty array puts its
        // closing bracket on a new line. Indented, [1,2] becomes "[\n  1,\n  2\n]", while an empty
        // array stays "[]".
        if (!array.isEmpty())
            appendNewline(out, indented, depth);
        out.append(']');
        return;
    }
    case JsonValue::Type::Object: {
        const JsonObject &object = value.toObject();
        out.append('{');
        bool first = true;
        for (const auto &[key, member] : object) {
            if (!first)
                out.append(',');
            first = false;
            appendNewline(out, indented, depth + 1);
            appendString(out, key);
            out.append(indented ? ": " : ":");
            appendValue(out, member, indented, depth + 1);
        }
        if (!object.isEmpty())
            appendNewline(out, indented, depth);
        out.append('}');
        return;
    }
    }
}

} // namespace

QByteArray JsonWriter::write(const JsonValue &value, Format format)
{
    QByteArray out;
    appendValue(out, value, format == Format::Indented, 0);
    return out;
}

QByteArray JsonWriter::writeString(QStringView text)
{
    QByteArray out;
    appendString(out, text);
    return out;
}

} // namespace kestrio
