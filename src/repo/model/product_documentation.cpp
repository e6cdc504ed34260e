#include "repo/model/product_documentation.h"

namespace kestrio {

namespace {

QString text(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

} // namespace

ProductDocumentation ProductDocumentation::fromDocsData(const QelvoDocsData &data, QString materialNumber,
                                                        QString sgUnique, qint64 date)
{
    return ProductDocumentation{data.coaName, data.coa, data.sdsName, data.sds, data.isoName, data.iso,
                                data.tdsName, data.tds, std::move(materialNumber), std::move(sgUnique), date};
}

ProductDocumentation ProductDocumentation::placeholder(QString materialNumber, QString sgUnique, qint64 date)
{
    ProductDocumentation documentation;
    documentation.materialNumber = std::move(materialNumber);
    documentation.SG_UNIQUE = std::move(sgUnique);
    documentation.date = date;
    return documentation;
}

QString ProductDocumentation::toString() const
{
    return u"ProductDocumentation{certificateOfAnalysisName: " % text(certificateOfAnalysisName)
        % u", certificateOfAnalysisUrl: " % text(certificateOfAnalysisUrl)
        % u", safetyDataSheetName: " % text(safetyDataSheetName)
        % u", safetyDataSheetUrl: " % text(safetyDataSheetUrl)
        % u", calibrationCertificateName: " % text(calibrationCertificateName)
        % u", calibrationCertificateUrl: " % text(calibrationCertificateUrl)
        % u", productDataSheetName: " % text(productDataSheetName)
        % u", productDataSheetUrl: " % text(productDataSheetUrl) % u", materialNumber: " % materialNumber
        % u", SG_UNIQUE: " % SG_UNIQUE % u", date: " % QString::number(date) % u'}';
}

} // namespace kestrio
