#pragma once

#include <QList>

#include <cmath>

namespace kestrio {

enum class DeviceOrientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };

// The orientations a window of this shortest side allows. It has no effect on the
// desktop, but phones and small tablets keep to portrait.
inline QList<DeviceOrientation> preferredOrientations(double shortestSide)
{
    if (!std::isnan(shortestSide) && shortestSide < 600)
        return {DeviceOrientation::portraitUp, DeviceOrientation::portraitDown};
    return {DeviceOrientation::portraitUp, DeviceOrientation::portraitDown, DeviceOrientation::landscapeLeft,
            DeviceOrientation::landscapeRight};
}

} // namespace kestrio
