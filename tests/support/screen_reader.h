#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>

class QAccessibleInterface;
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

    // The focus changes the listener has been told of, oldest first: role, name,
    // description, states, extents (where on screen), reachable; "gone" for an object gone
    // before the listener asked about it, "unanswered" with the error when the program did
    // not answer it.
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
    // Makes the program tell the reader a mark, after all it has told it so far, and runs
    // the event loop until the listener reports the mark: then every focus change and event
    // the program told before is in focusEvents() and events(), however long the listener
    // took over each. What is not there by then was not told. Stops early once `enough`
    // holds, looked at as each event comes; the mark then comes later, unheeded. False when
    // neither by the timeout, which only a program or listener that stopped answering misses.
    [[nodiscard]] bool waitUntilHeardAll(const std::function<bool()> &enough = {}, int timeoutMs = 120000);

    // The objects of this program that show on screen, as the screen reader sees them:
    // path, role, name, description, states, and the actions of one that takes the keys as
    // a label. Empty when the program did not answer.
    [[nodiscard]] QJsonArray objectsOnScreen(int timeoutMs = 120000);
    // What a reader that comes back to an object it was told of learns of it now: role,
    // name, states, the path of its parent ("parent"), its index there ("index") and the
    // path of the parent's child at that index ("atIndex"); {"gone": true} for an object
    // the program no longer has; {"error": why} when the program did not answer.
    [[nodiscard]] QJsonObject askAbout(QAccessibleInterface *iface, int timeoutMs = 120000);
    [[nodiscard]] QJsonObject askAbout(const QString &path, int timeoutMs = 120000);
    // The path of the object on the accessibility bus.
    [[nodiscard]] static QString pathOf(QAccessibleInterface *iface);

    // What a screen reader's user misses among the objects on screen now (faultsOf), or
    // why the reader could not look. Reads only what faultsOf needs, a fraction of the whole.
    [[nodiscard]] QStringList faultsOnScreen(int timeoutMs = 120000);

    // What a screen reader's user misses among the objects on screen, one line each: an
    // object that can take the keys whose role says nothing of what it is (a filler, an
    // unknown object, a label that acts) or that has no name, a control with no name (a
    // button, a link, a check box), and anything but exactly one object that reports the keys.
    [[nodiscard]] static QStringList faultsOf(const QJsonArray &objects);
    // What a focus event tells of the object that took the keys, if anything is missing: a
    // role that says what it is (a stop of the Tab key is no label), its name, or its place
    // among the objects the reader can walk to. "" when all is told.
    [[nodiscard]] static QString faultOf(const QJsonObject &focusEvent);
    // What the reader holds of the object it is on, as a screen reader (orca) speaks it: the
    // object of the last focus event that moved it (one of the object it is on, or of that
    // object made anew in the same place, moves it nowhere and says nothing), with what the
    // later events of that object carry and the reader speaks for it: a new name (not of a
    // drop-down or a cell), a new description, a new value, a state turned on or off. What
    // the program answers when asked again is not told. Empty when it was told of none.
    [[nodiscard]] static QJsonObject toldLast(const QList<QJsonObject> &events);
    // Role and name as a message shows them, or what kept the reader from learning them.
    [[nodiscard]] static QString describe(const QJsonObject &object);

Q_SIGNALS:
    void focusEventReceived();
    void eventReceived();

private:
    void readLines();
    // The look at the screen as the reader printed it: the objects, or {"error": why};
    // every name and description only when `whole`.
    QJsonDocument look(int timeoutMs, bool whole);
    // The looker's answer to a line.
    QJsonDocument askLooker(const QByteArray &line, int timeoutMs);

    QProcess m_listener;
    // The reader that looks at the objects on screen, started at the first look.
    QProcess m_looker;
    bool m_listening = false;
    QList<QJsonObject> m_focusEvents;
    QList<QJsonObject> m_events;
    // The objects the marks are told of (waitUntilHeardAll), the last mark sent and heard.
    QObject m_markers;
    int m_marksSent = 0;
    QString m_markHeard;
};

} // namespace kestrio::test
