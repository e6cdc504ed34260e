/*
 * Registers the product information services as named providers: a shared const colour service
 * built from the built-in table, a PDF download service over the API facade, and the desktop
 * opener for downloaded documents.
 */
#include "product_information/provider/provider.h"

#include "api/provider/provider.h"
#include "platform/files/desktop_url_opener.h"
#include "platform/state/provider_ref.h"

namespace kestrio {

const Provider<std::shared_ptr<const CylinderDecorationService>>
    cylinderDecorationServiceProvider(QStringLiteral("cylinderDecorationServiceProvider"), [](ProviderRef &) {
        return std::make_shared<const CylinderDecorationService>();
    });

const Provider<std::shared_ptr<PdfDownloadService>>
    pdfDownloadServiceProvider(QStringLiteral("pdfDownloadServiceProvider"), [](ProviderRef &ref) {
        // Watching apiProvider means a new API facade yields a new download service.
        return std::make_shared<PdfDownloadService>(ref.watch(apiProvider));
    });

const Provider<std::shared_ptr<UrlOpener>> documentOpenerProvider(
    QStringLiteral("documentOpenerProvider"),
    [](ProviderRef &) -> std::shared_ptr<UrlOpener> { return std::make_shared<DesktopUrlOpener>(); });

} // namespace kestrio
