#pragma once

#include <QString>
#include <QStringList>

namespace kestrio::font_families {

// Body and label texts; the files come with the program's resources.
inline const QString sourceSans = QStringLiteral("Source Sans 3");

inline QStringList text()
{
    return {sourceSans};
}

// Page titles. The first family is not shipped; Roboto is (in the weights the titles
// use), so the titles look the same on every machine.
inline QStringList display()
{
    return {QStringLiteral("RotisSansSerif"), QStringLiteral("Roboto"), QStringLiteral("SF Pro"),
            QStringLiteral("sans-serif")};
}

// The application's icon glyphs (code points 0xE8..).
inline const QString icons = QStringLiteral("OstrelIcons");

} // namespace kestrio::font_families
