#pragma once

namespace kestrio {

// A run killed while saving leaves QSaveFile's temporaries beside the files it
// saves: the session file, the links cache, the scan history and the downloaded
// documents. Run once at start, before anything saves.
class SaveLeftoverSweep {
public:
    // Removes those temporaries, and nothing else.
    static void run();
};

} // namespace kestrio
