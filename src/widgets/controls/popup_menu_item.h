#pragma once

#include <QString>

namespace kestrio {

// One entry of a pop-up menu: its value, text and height.
template <typename T> struct PopupMenuItem {
    T value;
    QString text;
    int height = 48;
};

} // namespace kestrio
