/*
 * Builds the JSON object, compact JSON text, readable text and hash of a request for a quote from
 * its two lists and four texts. Two local templates handle the lists: toJsonArray relies on each
 * element's toJson and showList on its toString, so both element types must offer these. The hash
 * reaches the elements through their qHash hidden friends, and toJsonText always goes through
 * toJson.
 */
#include "api/model/request_request.h"

#include "platform/json/json_array.h"
#include "platform/json/json_writer.h"

#include <QStringList>

namespace kestrio {

namespace {

// Keeps the list's order; reserve sizes the array once before the appends.
template <typename T> JsonArray toJsonArray(const QList<T> &values)
{
    JsonArray array;
    array.reserve(values.size());
    for (const T &value : values)
        array.append(value.toJson());
    return array;
}

// Two wishes give "[RequestCustomRequest(request: A, QTY: 1), RequestCustomRequest(request: B,
// QTY: 2)]"; an empty list gives "[]".
template <typename T> QString showList(const QList<T> &values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const T &value : values)
        parts.append(value.toString());
    return u'[' % parts.join(QStringLiteral(", ")) % u']';
}

} // namespace

JsonObject RequestRequest::toJson() const
{
    return JsonObject{
        {QStringLiteral("requests"), toJsonArray(requests)},
        {QStringLiteral("custom_requests"), toJsonArray(custom_requests)},
        {QStringLiteral("comment"), comment},
        {QStringLiteral("deliveryDate"), deliveryDate},
        {QStringLiteral("soldTo"), soldTo},
        {QStringLiteral("shipTo"), shipTo},
    };
}

QByteArray RequestRequest::toJsonText() const
{
    // Built from toJson, so the text always carries the same keys in the same order as the object.
    return JsonWriter::write(toJson(), JsonWriter::Format::Compact);
}

QString RequestRequest::toString() const
{
    return QStringLiteral("RequestRequest(requests: ") % showList(requests)
           % QStringLiteral(", custom_requests: ") % showList(custom_requests) % QStringLiteral(", comment: ")
           % comment % QStringLiteral(", deliveryDate: ") % deliveryDate % QStringLiteral(", soldTo: ")
           % soldTo % QStringLiteral(", shipTo: ") % shipTo % u')';
}

size_t RequestRequest::hash(size_t seed) const noexcept
{
    const RequestRequest &value = *this;
    QtPrivate::QHashCombine combine;
    // qHashRange folds each element's qHash in list order, so the same products in another order
    // hash differently, just as operator== on the lists also tells them apart.
    seed = combine(seed, qHashRange(value.requests.begin(), value.requests.end()));
    seed = combine(seed, qHashRange(value.custom_requests.begin(), value.custom_requests.end()));
    seed = combine(seed, value.comment);
    seed = combine(seed, value.deliveryDate);
    seed = combine(seed, value.soldTo);
    return combine(seed, value.shipTo);
}

} // namespace kestrio
