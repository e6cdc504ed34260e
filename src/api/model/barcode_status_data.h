#pragma once

#include <QString>

namespace kestrio {

// A cylinder's statuses after a change, "1" or "0" like the delivery statuses.
struct BarcodeStatusData {
    QString currentStatus;
    QString currentInUseStatus;

    friend bool operator==(const BarcodeStatusData &, const BarcodeStatusData &) = default;
};

} // namespace kestrio
