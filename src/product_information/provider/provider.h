#pragma once

#include "platform/files/url_opener.h"
#include "platform/state/provider.h"
#include "product_information/service/cylinder_decoration_service.h"
#include "product_information/service/pdf_download_service.h"

#include <memory>

namespace kestrio {

// Parsed once; start-up reads it so the table is ready before the first page.
extern const Provider<std::shared_ptr<const CylinderDecorationService>> cylinderDecorationServiceProvider;

// Made anew with the API facade.
extern const Provider<std::shared_ptr<PdfDownloadService>> pdfDownloadServiceProvider;

// Opens downloaded documents with their default program; tests replace it.
extern const Provider<std::shared_ptr<UrlOpener>> documentOpenerProvider;

} // namespace kestrio
