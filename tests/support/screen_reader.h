#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class QWindow;

namespace kestrio::test {

// A screen reader at work beside the program under test, over the accessibility bus of
// the session that tests/support/screen_reader_session makes: its listener, registered
// for focus changes before the program started, and its view of the program's objects.
// Tests that use it run in that session.
class ScreenReader {
public:
    // Whether the session's listener is registered (it is before the program starts).
    [[nodiscard]] static bool isListening();

    // Waits until the program's accessibility bridge takes the keys from the window system
    // before the program does, as it does once a listener is registered: a key queued at
    // the window then reaches no widget at once, only as the bridge's later copy.
    [[nodiscard]] static bool waitUntilItTakesTheKeys(QWindow *window, int timeoutMs = 20000);

    // The focus changes the listener has been told of so far, oldest first: role and name.
    [[nodiscard]] static QList<QJsonObject> focusEvents();

    // The objects of this program that show on screen, as the screen reader sees them:
    // path, role, name, description, states, actions. Empty after the timeout.
    [[nodiscard]] static QJsonArray objectsOnScreen(int timeoutMs = 60000);
};

} // namespace kestrio::test
