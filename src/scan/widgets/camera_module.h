#pragma once

#include "scan/service/camera_feed.h"

namespace kestrio {

// The camera module's entry point, the module loaded at the first call (beside the
// program, else where the build put it); none when it cannot be loaded. The module
// stays loaded for the rest of the run.
OpenCameraFeed cameraModuleEntry();

} // namespace kestrio
