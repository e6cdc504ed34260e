#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>

class QWindow;

namespace kestrio::test {

// A screen reader at work beside the program under test, over the accessibility bus of
// the session (tests/support/screen_reader_session): its listener registered for focus
// changes, and its view of the program's objects. Tests that use it run in that session.
class ScreenReader : public QObject {
    Q_OBJECT

public:
    explicit ScreenReader(QObject *parent = nullptr);
    ~ScreenReader() override;

    // Starts the listener and waits until the registry has its registration.
    [[nodiscard]] bool startListening(int timeoutMs = 20000);

    // Waits until the program's accessibility bridge takes the keys from the window system
    // before the program does, as it does once a listener is registered: a key queued at
    // the window then reaches no widget at once, only as the bridge's later copy.
    [[nodiscard]] static bool waitUntilItTakesTheKeys(QWindow *window, int timeoutMs = 20000);

    // The focus changes the listener has been told of, oldest first: role and name.
    QList<QJsonObject> focusEvents() const { return m_focusEvents; }

    // The objects of this program that show on screen, as the screen reader sees them:
    // path, role, name, description, states, actions. Empty after the timeout.
    [[nodiscard]] static QJsonArray objectsOnScreen(int timeoutMs = 60000);

private:
    void readLines();

    QProcess m_listener;
    bool m_listening = false;
    QList<QJsonObject> m_focusEvents;
};

} // namespace kestrio::test
