/*
 * Sets one family list on all fifteen styles, replacing each style's own families.
 */
#include "theme/text_theme.h"

namespace kestrio {

void TextTheme::applyFamilies(const QStringList &families)
{
    for (TextStyle *s : {&displayLarge, &displayMedium, &displaySmall, &headlineLarge, &headlineMedium,
                         &headlineSmall, &titleLarge, &titleMedium, &titleSmall, &bodyLarge, &bodyMedium,
                         &bodySmall, &labelLarge, &labelMedium, &labelSmall}) {
        s->families = families;
    }
}

} // namespace kestrio
