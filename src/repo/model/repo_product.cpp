/*
 * Implements RepoProduct's shared handle: each item is a row index into an answer's decoded
 * columns plus its uniqueOrderID, held in one immutable Data block. Default items share one static
 * empty block. copyWith makes a new single-row item from a copied element instead of changing the
 * shared columns. The file also holds the special-gas test on material numbers and two builders of
 * the order ID, which build the same text from the same three fields.
 */
#include "repo/model/repo_product.h"

#include "platform/text/optional_text.h"

#include <QStringList>

namespace kestrio {

const std::shared_ptr<const RepoProduct::Data> &RepoProduct::emptyData()
{
    static const auto data = std::make_shared<const Data>();
    return data;
}

RepoProduct::RepoProduct()
    : d(emptyData())
{
}

// Wraps the one element as a single-row column set, so the row is 0.
RepoProduct::RepoProduct(const DeliveryElement &element, QString uniqueOrderID)
    : d(std::make_shared<const Data>(Data{DeliveryElements{element}, 0, std::move(uniqueOrderID)}))
{
}

RepoProduct::RepoProduct(DeliveryElements elements, qsizetype row, QString uniqueOrderID)
    : d(std::make_shared<const Data>(Data{std::move(elements), row, std::move(uniqueOrderID)}))
{
}

RepoProduct RepoProduct::copyWith(std::optional<QString> cylinderFillingStatus,
                                  std::optional<QString> cylinderInUseStatus) const
{
    // element() returns a copy of the row, so the shared columns, and every other item that reads
    // them, stay unchanged.
    DeliveryElement element = this->element();
    element.cylinderFillingStatus = std::move(cylinderFillingStatus);
    element.cylinderInUseStatus = std::move(cylinderInUseStatus);
    return RepoProduct(element, d->uniqueOrderID);
}

bool RepoProduct::isSpecialGasMaterialNumber(const QString &materialNumber)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto matchesAt = [&](qsizetype i) {
        // The size check comes first and keeps at() in range. For example, "8912x" matches at 0
        // and "X8934" matches at 1, while "89" alone is too short.
        return materialNumber.size() >= i + 4 && materialNumber.at(i) == u'8'
               && materialNumber.at(i + 1) == u'9' && isDigit(materialNumber.at(i + 2))
               && isDigit(materialNumber.at(i + 3));
    };
    return matchesAt(0) || matchesAt(1);
}

QString RepoProduct::generateOrderID(const DeliveryElement &element)
{
    // A missing barcode becomes "-bc-": no barcode, cylinder "C1" and delivery "D" give
    // "-bc-_C1_D".
    const QString barcode = element.barCode ? *element.barCode : QStringLiteral("-bc-");
    return barcode % u'_' % element.cylinderNumber % u'_' % element.deliveryDate;
}

QString RepoProduct::generateOrderID(const DeliveryElements &elements, qsizetype row)
{
    using Field = DeliveryElements::Field;
    const std::optional<QString> &barcode = elements.value<Field::barCode>(row);
    return (barcode ? *barcode : QStringLiteral("-bc-")) % u'_' % elements.value<Field::cylinderNumber>(row)
           % u'_' % elements.value<Field::deliveryDate>(row);
}

QString RepoProduct::toString() const
{
    // Works from a copied element, so the dates print as received, unlike FullProduct::toString,
    // which prints display dates.
    const DeliveryElement e = element();
    QStringList parts;
    parts.reserve(qsizetype(ostrel_api::delivery_table::kFieldCount) + 1);
#define KESTRIO_REPO_PRODUCT_TEXT(name, key, kind, place, values)                                            \
    parts.append(QStringLiteral(#name ": ") % fieldText(e.name));
    OSTREL_DELIVERY_FIELDS(KESTRIO_REPO_PRODUCT_TEXT)
#undef KESTRIO_REPO_PRODUCT_TEXT
    // The made identity goes in before the last field, the remark.
    parts.insert(parts.size() - 1, u"uniqueOrderID: " % d->uniqueOrderID);
    return u"RepoProduct{" % parts.join(QStringLiteral(", ")) % u'}';
}

} // namespace kestrio
