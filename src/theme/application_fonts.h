#pragma once

#include <QStringList>

namespace kestrio {

// Loads every .ttf/.otf under ":/assets/fonts/" into the application's font database.
// Returns the families that were loaded; files that fail to load are skipped.
QStringList registerApplicationFonts();

} // namespace kestrio
