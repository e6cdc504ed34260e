#include "app/licence_registry.h"
#include "app/save_leftover_sweep.h"
#include "app/widgets/fonts_after_first_paint.h"
#include "app/widgets/ostrel_app.h"
#include "links/provider/link_service_provider.h"
#include "platform/memory/release_free_memory.h"
#include "platform/state/provider_container.h"
#include "product_information/provider/provider.h"
#include "widgets/foundation/application.h"

int main(int argc, char *argv[])
{
    kestrio::returnFreeMemoryEarly();
    kestrio::interpretRegularExpressions();
    kestrio::releaseProgramLoadTables();
    kestrio::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrio"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrio"));
    // The catalogue of the system's language is loaded before the first window.
    app.setUp();

    kestrio::SaveLeftoverSweep::run();

    // The one container of the run; it outlives the window.
    kestrio::ProviderContainer container;
    // Starts loading the links configuration before the first page is shown.
    container.read(kestrio::linkServiceProvider);
    // The cylinder colour table is parsed once, before the first page.
    container.read(kestrio::cylinderDecorationServiceProvider);

    kestrio::LicenceRegistry::instance().addCollector(&kestrio::LicenceRegistry::sourceSansLicence);
    kestrio::LicenceRegistry::instance().addCollector(&kestrio::LicenceRegistry::robotoLicence);

    kestrio::OstrelApp window(container);
    window.resize(1180, 800);
    new kestrio::FontsAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
