/*
 * Turns one requested product into JSON, a readable text and a hash. The hash chains every field
 * that operator== compares, so equal requests always hash equal. The hidden-friend qHash in the
 * header passes straight to hash(), and RequestRequest reaches it through qHashRange when it
 * hashes its product list.
 */
#include "api/model/request_cart_request.h"

#include "platform/text/optional_text.h"

namespace kestrio {

namespace {

// Takes the running seed and returns the next one, so hash() can chain it field after field like a
// plain combine step.
size_t hashOptional(const std::optional<QString> &value, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    // A fixed stand-in keeps "none" apart from "" in most cases.
    return value ? combine(seed, *value) : combine(seed, 0x5f3759df);
}

} // namespace

// The keys are fixed texts, so renaming a field leaves the JSON unchanged; the optional fields go
// in as they are, present or not.
JsonObject CartRequest::toJson() const
{
    return JsonObject{
        {QStringLiteral("mat"), mat},
        {QStringLiteral("materialName"), materialName},
        {QStringLiteral("SG_UNIQUE"), SG_UNIQUE},
        {QStringLiteral("comment"), comment},
        {QStringLiteral("barcode"), barcode},
        {QStringLiteral("orderNumber"), orderNumber},
        {QStringLiteral("custOrder"), custOrder},
        {QStringLiteral("QTY"), QTY},
    };
}

QString CartRequest::toString() const
{
    // The % operators join all pieces into one QString in a single pass; QTY goes through
    // QString::number, so a quantity of 3 appears as "3".
    return QStringLiteral("CartRequest(mat: ") % mat % QStringLiteral(", materialName: ") % materialName
           % QStringLiteral(", SG_UNIQUE: ") % optionalText(SG_UNIQUE) % QStringLiteral(", comment: ")
           % optionalText(comment) % QStringLiteral(", barcode: ") % optionalText(barcode)
           % QStringLiteral(", orderNumber: ") % optionalText(orderNumber) % QStringLiteral(", custOrder: ")
           % optionalText(custOrder) % QStringLiteral(", QTY: ") % QString::number(QTY) % u')';
}

// Each combine step depends on the seed so far, so the field order below is part of the result;
// reordering these lines changes the hash of every value.
size_t CartRequest::hash(size_t seed) const noexcept
{
    const CartRequest &value = *this;
    QtPrivate::QHashCombine combine;
    seed = combine(seed, value.mat);
    seed = combine(seed, value.materialName);
    seed = hashOptional(value.SG_UNIQUE, seed);
    seed = hashOptional(value.comment, seed);
    seed = hashOptional(value.barcode, seed);
    seed = hashOptional(value.orderNumber, seed);
    seed = hashOptional(value.custOrder, seed);
    // QTY is mixed in last as an int, so two requests that differ only in quantity, e.g. 1 and 2,
    // get different final inputs.
    return combine(seed, value.QTY);
}

} // namespace kestrio
