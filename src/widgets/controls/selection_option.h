#pragma once

#include <QString>

namespace kestrio {

// An immutable choice of a multi-select dialog; the value is carried unchanged.
struct SelectionOption {
    QString label;
    QString value;
    bool selected = false;

    bool operator==(const SelectionOption &) const = default;
};

} // namespace kestrio
