/*
 * Builds document cache entries, either from a backend docs answer or as an empty placeholder, and
 * renders an entry as text for logs. fromDocsData maps the answer's short field pairs onto the
 * long names in order: coa to the certificate of analysis, sds to the safety data sheet, iso to
 * the calibration certificate, tds to the product data sheet.
 */
#include "repo/model/product_documentation.h"

#include "platform/text/optional_text.h"

namespace kestrio {

ProductDocumentation ProductDocumentation::fromDocsData(const QelvoDocsData &data, QString materialNumber,
                                                        QString sgUnique, qint64 date)
{
    return ProductDocumentation{data.coaName,
                                data.coa,
                                data.sdsName,
                                data.sds,
                                data.isoName,
                                data.iso,
                                data.tdsName,
                                data.tds,
                                std::move(materialNumber),
                                std::move(sgUnique),
                                date};
}

// All eight document fields stay none, so FullProduct's joining treats this entry as no
// documentation at all.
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
    // The fields follow the struct's order; the date is printed as its raw count.
    return u"ProductDocumentation{certificateOfAnalysisName: " % optionalText(certificateOfAnalysisName)
           % u", certificateOfAnalysisUrl: " % optionalText(certificateOfAnalysisUrl)
           % u", safetyDataSheetName: " % optionalText(safetyDataSheetName) % u", safetyDataSheetUrl: "
           % optionalText(safetyDataSheetUrl) % u", calibrationCertificateName: "
           % optionalText(calibrationCertificateName) % u", calibrationCertificateUrl: "
           % optionalText(calibrationCertificateUrl) % u", productDataSheetName: "
           % optionalText(productDataSheetName) % u", productDataSheetUrl: "
           % optionalText(productDataSheetUrl) % u", materialNumber: " % materialNumber % u", SG_UNIQUE: "
           % SG_UNIQUE % u", date: " % QString::number(date) % u'}';
}

} // namespace kestrio
