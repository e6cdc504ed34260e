#pragma once

#include "theme/apply_theme.h"

#include <QApplication>

namespace kestrio::test {

// The look the program runs with, applied as it starts: palette, font and style sheet.
// The style sheet decides more than colours (a scroll area takes no focus, for one), so a
// test of the focus or of what is painted that runs without it checks a state the
// program never reaches.
inline void applyProgramTheme()
{
    applyBaseTheme(*qApp);
}

} // namespace kestrio::test
