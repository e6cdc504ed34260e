#pragma once

#include <QStringList>

namespace kestrio {

// Loads every .ttf/.otf under ":/assets/fonts/" into the application's font database,
// once: later calls return the same families. Files that fail to load are skipped.
QStringList registerApplicationFonts();
bool applicationFontsRegistered();

} // namespace kestrio
