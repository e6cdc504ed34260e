/*
 * Looks up the camera module's open function once, through a function-local static, and hands the
 * same result to every caller.
 */
#include "scan/widgets/camera_module.h"

#include "platform/modules/module_entry.h"

namespace kestrio {

OpenCameraFeed cameraModuleEntry()
{
    static const auto entry = reinterpret_cast<OpenCameraFeed>(
        moduleEntry(QStringLiteral(KESTRIO_CAMERA_MODULE_NAME), QStringLiteral(KESTRIO_CAMERA_MODULE_PATH),
                    kOpenCameraFeedSymbol, u"camera"));
    return entry;
}

} // namespace kestrio
