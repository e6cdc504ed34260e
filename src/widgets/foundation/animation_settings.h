#pragma once

namespace kestrio {

// One switch for the animations of the own widgets (transitions, spinners); tests turn it off.
class AnimationSettings {
public:
    static bool enabled();
    static void setEnabled(bool on);
};

} // namespace kestrio
