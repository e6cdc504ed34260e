#include "scan/widgets/camera_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

namespace kestrio {

OpenCameraFeed cameraModuleEntry()
{
    static const OpenCameraFeed entry = []() -> OpenCameraFeed {
        // Beside the program first, then where the build put it.
        const QStringList paths{QCoreApplication::applicationDirPath() + u'/'
                                    + QStringLiteral(KESTRIO_CAMERA_MODULE_NAME),
                                QStringLiteral(KESTRIO_CAMERA_MODULE_PATH)};
        for (const QString &path : paths) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary module(path);
            if (const auto open = reinterpret_cast<OpenCameraFeed>(module.resolve(kOpenCameraFeedSymbol)))
                return open;
            qWarning().noquote() << "The camera module cannot be loaded:" << module.errorString();
        }
        qWarning().noquote() << "No camera module beside the program nor at" << KESTRIO_CAMERA_MODULE_PATH;
        return nullptr;
    }();
    return entry;
}

} // namespace kestrio
