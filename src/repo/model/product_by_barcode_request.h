#pragma once

#include <QString>

namespace kestrio {

// One code of the scan list. Codes typed by hand may also be cylinder numbers.
struct ProductByBarcodeRequest {
    QString code;
    bool alsoByCylinderNumber = false;
};

} // namespace kestrio
