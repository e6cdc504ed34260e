#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletBarcodesMobPost200ResponseContainerInner";

    std::optional<QString> SHIPTO;
    std::optional<QString> MAT;
    std::optional<QString> MATNAME;
    std::optional<QString> SG_UNIQUE;
    std::optional<QString> SG_NAME;
    std::optional<QString> BARCODE;
    std::optional<QString> TESTDATE;
    std::optional<QString> VALDATE;
    std::optional<QString> SG_VALDATE;
    std::optional<QString> PRODDATE;
    std::optional<QString> DELDATE;
    std::optional<QString> DELNUMBER;
    std::optional<QString> ORDERNUMBER;
    std::optional<bool> DIRECTION;
    std::optional<QString> CUSTBARCODE;
    std::optional<QString> ORDERITEM;
    std::optional<QString> ORDERDATE;
    std::optional<QString> CYLSTATUS;
    std::optional<QString> INUSE_STATUS;
    std::optional<QString> REMARK;
    std::optional<QString> CYLNUM;
    std::optional<QString> VALVE;
    std::optional<QString> VOLUME;
    std::optional<QString> CARRIER;
    std::optional<QString> CUST_ORDER;

    static constexpr auto fields()
    {
        using F = OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields;
        return std::tuple{
            kestrio::records::optional("SHIPTO", &F::SHIPTO),
            kestrio::records::optional("MAT", &F::MAT),
            kestrio::records::optional("MATNAME", &F::MATNAME),
            kestrio::records::optional("SG_UNIQUE", &F::SG_UNIQUE),
            kestrio::records::optional("SG_NAME", &F::SG_NAME),
            kestrio::records::optional("BARCODE", &F::BARCODE),
            kestrio::records::optional("TESTDATE", &F::TESTDATE),
            kestrio::records::optional("VALDATE", &F::VALDATE),
            kestrio::records::optional("SG_VALDATE", &F::SG_VALDATE),
            kestrio::records::optional("PRODDATE", &F::PRODDATE),
            kestrio::records::optional("DELDATE", &F::DELDATE),
            kestrio::records::optional("DELNUMBER", &F::DELNUMBER),
            kestrio::records::optional("ORDERNUMBER", &F::ORDERNUMBER),
            kestrio::records::optional("DIRECTION", &F::DIRECTION),
            kestrio::records::optional("CUSTBARCODE", &F::CUSTBARCODE),
            kestrio::records::optional("ORDERITEM", &F::ORDERITEM),
            kestrio::records::optional("ORDERDATE", &F::ORDERDATE),
            kestrio::records::optional("CYLSTATUS", &F::CYLSTATUS),
            kestrio::records::optional("INUSE_STATUS", &F::INUSE_STATUS),
            kestrio::records::optional("REMARK", &F::REMARK),
            kestrio::records::optional("CYLNUM", &F::CYLNUM),
            kestrio::records::optional("VALVE", &F::VALVE),
            kestrio::records::optional("VOLUME", &F::VOLUME),
            kestrio::records::optional("CARRIER", &F::CARRIER),
            kestrio::records::optional("CUST_ORDER", &F::CUST_ORDER),
        };
    }
};

using OEOrderPortletBarcodesMobPost200ResponseContainerInner = kestrio::records::Record<OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields>;
using OEOrderPortletBarcodesMobPost200ResponseContainerInnerBuilder = kestrio::records::Builder<OEOrderPortletBarcodesMobPost200ResponseContainerInnerFields>;

} // namespace ostrel_api
