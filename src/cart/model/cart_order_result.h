#pragma once

#include <QString>

namespace kestrio {

// The outcome of sending one half of the cart: the check message, the
// backend's confirmation text or the failure text (possibly "").
struct CartOrderResult {
    bool success = false;
    QString message;
};

} // namespace kestrio
