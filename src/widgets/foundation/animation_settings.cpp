/*
 * Holds the animation switch in one flag for the whole program; it starts on.
 */
#include "widgets/foundation/animation_settings.h"

namespace kestrio {

namespace {
bool g_enabled = true;
}

bool AnimationSettings::enabled()
{
    return g_enabled;
}

void AnimationSettings::setEnabled(bool on)
{
    g_enabled = on;
}

} // namespace kestrio
