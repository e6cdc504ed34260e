#include "repo/model/repo_product.h"

namespace kestrio {

namespace {

QString text(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

QString text(const std::optional<bool> &value)
{
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

} // namespace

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
        % u", cylinderFillingStatus: " % text(e.cylinderFillingStatus)
        % u", cylinderInUseStatus: " % text(e.cylinderInUseStatus)
        % u", materialName: " % text(e.materialName)
        % u", direction: " % text(e.direction)
        % u", cylinderVolume: " % text(e.cylinderVolume)
        % u", cylinderValve: " % text(e.cylinderValve)
        % u", orderItemNumber: " % text(e.orderItemNumber)
        % u", shipTo: " % e.shipTo
        % u", deliveryDate: " % e.deliveryDate
        % u", cylinderNumber: " % e.cylinderNumber
        % u", carrierGas: " % text(e.carrierGas)
        % u", SG_UNIQUE: " % text(e.SG_UNIQUE)
        % u", orderNumber: " % e.orderNumber
        % u", deliverNoteNumber: " % e.deliverNoteNumber
        % u", customerOrderNumber: " % text(e.customerOrderNumber)
        % u", lablineMixtureName: " % text(e.lablineMixtureName)
        % u", barCode: " % text(e.barCode)
        % u", testDate: " % text(e.testDate)
        % u", VALDATE: " % text(e.VALDATE)
        % u", expirationDate: " % text(e.expirationDate)
        % u", productionDate: " % text(e.productionDate)
        % u", CUSTBARCODE: " % text(e.CUSTBARCODE)
        % u", orderDate: " % text(e.orderDate)
        % u", uniqueOrderID: " % d->uniqueOrderID
        % u", remark: " % text(e.remark)
        % u'}';
}

} // namespace kestrio
