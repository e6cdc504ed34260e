#include "repo/model/repo_product.h"

#include "platform/text/optional_text.h"

namespace kestrio {

const std::shared_ptr<const RepoProduct::Data> &RepoProduct::emptyData()
{
    static const auto data = std::make_shared<const Data>();
    return data;
}

RepoProduct::RepoProduct() : d(emptyData()) {}

RepoProduct::RepoProduct(DeliveryElement element, QString uniqueOrderID)
    : d(std::make_shared<const Data>(Data{std::move(element), std::move(uniqueOrderID)}))
{
}

RepoProduct RepoProduct::copyWith(std::optional<QString> cylinderFillingStatus,
                                  std::optional<QString> cylinderInUseStatus) const
{
    DeliveryElement element = d->element;
    element.cylinderFillingStatus = std::move(cylinderFillingStatus);
    element.cylinderInUseStatus = std::move(cylinderInUseStatus);
    return RepoProduct(std::move(element), d->uniqueOrderID);
}

bool RepoProduct::isSpecialGasMaterialNumber(const QString &materialNumber)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto matchesAt = [&](qsizetype i) {
        return materialNumber.size() >= i + 4 && materialNumber.at(i) == u'8' && materialNumber.at(i + 1) == u'9'
            && isDigit(materialNumber.at(i + 2)) && isDigit(materialNumber.at(i + 3));
    };
    return matchesAt(0) || matchesAt(1);
}

QString RepoProduct::generateOrderID(const DeliveryElement &element)
{
    const QString barcode = element.barCode ? *element.barCode : QStringLiteral("-bc-");
    return barcode % u'_' % element.cylinderNumber % u'_' % element.deliveryDate;
}

QString RepoProduct::toString() const
{
    const DeliveryElement &e = d->element;
    return u"RepoProduct{materialNumber: " % e.materialNumber
        % u", cylinderFillingStatus: " % optionalText(e.cylinderFillingStatus)
        % u", cylinderInUseStatus: " % optionalText(e.cylinderInUseStatus)
        % u", materialName: " % optionalText(e.materialName)
        % u", direction: " % optionalText(e.direction)
        % u", cylinderVolume: " % optionalText(e.cylinderVolume)
        % u", cylinderValve: " % optionalText(e.cylinderValve)
        % u", orderItemNumber: " % optionalText(e.orderItemNumber)
        % u", shipTo: " % e.shipTo
        % u", deliveryDate: " % e.deliveryDate
        % u", cylinderNumber: " % e.cylinderNumber
        % u", carrierGas: " % optionalText(e.carrierGas)
        % u", SG_UNIQUE: " % optionalText(e.SG_UNIQUE)
        % u", orderNumber: " % e.orderNumber
        % u", deliverNoteNumber: " % e.deliverNoteNumber
        % u", customerOrderNumber: " % optionalText(e.customerOrderNumber)
        % u", lablineMixtureName: " % optionalText(e.lablineMixtureName)
        % u", barCode: " % optionalText(e.barCode)
        % u", testDate: " % optionalText(e.testDate)
        % u", VALDATE: " % optionalText(e.VALDATE)
        % u", expirationDate: " % optionalText(e.expirationDate)
        % u", productionDate: " % optionalText(e.productionDate)
        % u", CUSTBARCODE: " % optionalText(e.CUSTBARCODE)
        % u", orderDate: " % optionalText(e.orderDate)
        % u", uniqueOrderID: " % d->uniqueOrderID
        % u", remark: " % optionalText(e.remark)
        % u'}';
}

} // namespace kestrio
