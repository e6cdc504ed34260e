#include "app/widgets/run_program.h"

#include "app/licence_registry.h"
#include "app/save_leftover_sweep.h"
#include "app/widgets/fonts_after_first_paint.h"
#include "app/widgets/ostrel_app.h"
#include "links/provider/link_service_provider.h"
#include "platform/memory/release_free_memory.h"
#include "platform/state/provider_container.h"
#include "product_information/provider/provider.h"
#include "widgets/foundation/application.h"

namespace kestrio {

int runProgram(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow)
{
    returnFreeMemoryEarly();
    interpretRegularExpressions();
    releaseProgramLoadTables();
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrio"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrio"));
    // The catalogue of the system's language is loaded before the first window.
    app.setUp();

    SaveLeftoverSweep::run();

    // The one container of the run; it outlives the window.
    ProviderContainer container;
    // Starts loading the links configuration before the first page is shown.
    container.read(linkServiceProvider);
    // The cylinder colour table is parsed once, before the first page.
    container.read(cylinderDecorationServiceProvider);

    LicenceRegistry::instance().addCollector(&LicenceRegistry::sourceSansLicence);
    LicenceRegistry::instance().addCollector(&LicenceRegistry::robotoLicence);

    OstrelApp window(container);
    window.resize(1180, 800);
    new FontsAfterFirstPaint(&window);
    if (beforeShow)
        beforeShow(window);
    window.show();
    return app.exec();
}

} // namespace kestrio
