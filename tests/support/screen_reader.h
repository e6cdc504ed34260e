#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>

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

    // The focus changes the listener has been told of, oldest first: role, name, reachable.
    QList<QJsonObject> focusEvents() const { return m_focusEvents; }
    // Everything the listener has been told of, focus changes included, oldest first; each
    // has its AT-SPI type under "event" ("focus" for a focus change).
    QList<QJsonObject> events() const { return m_events; }
    // Runs the event loop until an event after the first `from` of events() matches; false
    // when none has by the timeout.
    [[nodiscard]] bool waitForEvent(qsizetype from, const std::function<bool(const QJsonObject &)> &matches,
                                    int timeoutMs = 5000);
    // Runs the event loop until the listener has been told of `count` focus changes in all;
    // false when it has not by the timeout.
    [[nodiscard]] bool waitForFocusEvents(qsizetype count, int timeoutMs = 5000);

    // The objects of this program that show on screen, as the screen reader sees them:
    // path, role, name, description, states, actions. Empty after the timeout.
    [[nodiscard]] QJsonArray objectsOnScreen(int timeoutMs = 60000);

    // What a screen reader's user misses among the objects on screen, one line each: an
    // object that can take the keys whose role says nothing of what it is (a filler, an
    // unknown object, a label that acts) or that has no name, a control with no name (a
    // button, a link, a check box), and anything but exactly one object that reports the keys.
    [[nodiscard]] static QStringList faultsOf(const QJsonArray &objects);
    // What a focus event tells of the object that took the keys, if anything is missing: a
    // role that says what it is (a stop of the Tab key is no label), its name, or its place
    // among the objects the reader can walk to. "" when all is told.
    [[nodiscard]] static QString faultOf(const QJsonObject &focusEvent);
    // Role and name as a message shows them.
    [[nodiscard]] static QString describe(const QJsonObject &object);

Q_SIGNALS:
    void focusEventReceived();
    void eventReceived();

private:
    void readLines();

    QProcess m_listener;
    // The reader that looks at the objects on screen, started at the first look.
    QProcess m_looker;
    bool m_listening = false;
    QList<QJsonObject> m_focusEvents;
    QList<QJsonObject> m_events;
};

} // namespace kestrio::test
