#include "support/screen_reader.h"

#include "support/window_system_keys.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace kestrio::test {

namespace {

QString script()
{
    return QStringLiteral(KESTRIO_TEST_SUPPORT_DIR "/screen_reader.py");
}

// Debian's Python, which has the accessibility bindings, whatever else is on the path.
QString python()
{
    return QStringLiteral("/usr/bin/python3");
}

// The start of a mark's text, as the listener knows it (screen_reader.py, MARK).
constexpr QLatin1StringView kMarkPrefix("kestrio-screen-reader-mark ");

// A mark: an object outside every window whose name the program tells the reader of,
// through its own accessibility bridge, on the road every other event takes.
class MarkAccessible : public QAccessibleObject {
public:
    MarkAccessible(QObject *marker, QString text)
        : QAccessibleObject(marker)
        , mark(std::move(text))
    {
    }

    const QString mark;

    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text text) const override { return text == QAccessible::Name ? mark : QString(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

// Runs the event loop until a condition holds, looked at as each of the given signals
// comes, or until the timeout; whether it held. The program answers the reader's questions
// from its event loop: it must run meanwhile, and answer each at once. A loop that polls
// (QTest::qWaitFor sleeps between its rounds) makes the reader wait that long for every one
// of its questions.
class LoopUntil {
public:
    explicit LoopUntil(std::function<bool()> done)
        : m_done(std::move(done))
    {
    }

    template <typename Sender, typename Signal>
    LoopUntil &lookOn(const Sender *sender, Signal signal)
    {
        QObject::connect(sender, signal, &m_loop, [this] {
            // Held once: what the same signal brings next may make it false again before
            // the loop returns (a later focus change read in the same batch of lines).
            if (!m_held && m_done()) {
                m_held = true;
                m_loop.quit();
            }
        });
        return *this;
    }

    bool run(int timeoutMs)
    {
        m_held = m_done();
        if (!m_held) {
            QTimer::singleShot(timeoutMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_held;
    }

private:
    std::function<bool()> m_done;
    QEventLoop m_loop;
    bool m_held = false;
};

// Whether a key queued at the window reaches a widget as the window system's own event,
// not as a later copy.
class DirectDeliveryWatch : public QObject {
public:
    bool seenAtOnce = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && event->spontaneous()
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F34)
            seenAtOnce = true;
        return false;
    }
};

} // namespace

ScreenReader::ScreenReader(QObject *parent)
    : QObject(parent)
{
    connect(&m_listener, &QProcess::readyReadStandardOutput, this, &ScreenReader::readLines);
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ScreenReader::~ScreenReader()
{
    // Both end as their standard input closes, once they have what they asked the program
    // about the last events: it answers from a running loop, not from a wait for them.
    for (QProcess *process : {&m_listener, &m_looker}) {
        if (process->state() != QProcess::NotRunning)
            process->closeWriteChannel();
    }
    LoopUntil([this] {
        return m_listener.state() == QProcess::NotRunning && m_looker.state() == QProcess::NotRunning;
    })
        .lookOn(&m_listener, &QProcess::finished)
        .lookOn(&m_looker, &QProcess::finished)
        .run(5000);
    for (QProcess *process : {&m_listener, &m_looker}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool ScreenReader::startListening(int timeoutMs)
{
    m_listener.start(python(), {script(), QStringLiteral("listen")});
    return QTest::qWaitFor([this] { return m_listening || m_listener.state() == QProcess::NotRunning; },
                           timeoutMs)
           && m_listening;
}

void ScreenReader::readLines()
{
    while (m_listener.canReadLine()) {
        const QJsonObject line = QJsonDocument::fromJson(m_listener.readLine()).object();
        const QString event = line.value(QLatin1String("event")).toString();
        if (event == QLatin1String("listening")) {
            m_listening = true;
            continue;
        }
        if (event == QLatin1String("mark")) {
            m_markHeard = line.value(QLatin1String("data")).toString();
            Q_EMIT eventReceived();
            continue;
        }
        m_events.append(line);
        if (event == QLatin1String("focus")) {
            m_focusEvents.append(line);
            Q_EMIT focusEventReceived();
        }
        Q_EMIT eventReceived();
    }
}

bool ScreenReader::waitUntilItTakesTheKeys(QWindow *window, int timeoutMs)
{
    quint64 time = 1;
    return QTest::qWaitFor(
        [window, &time] {
            DirectDeliveryWatch watch;
            qApp->installEventFilter(&watch);
            queueKey(window, QEvent::KeyPress, Qt::Key_F34, time);
            queueKey(window, QEvent::KeyRelease, Qt::Key_F34, time + 10);
            time += 100;
            deliverQueuedKeys();
            qApp->removeEventFilter(&watch);
            return !watch.seenAtOnce;
        },
        timeoutMs);
}

bool ScreenReader::waitForFocusEvents(qsizetype count, int timeoutMs)
{
    // The listener asks the program about each object before it reports it.
    return LoopUntil([this, count] { return m_focusEvents.size() >= count; })
        .lookOn(this, &ScreenReader::focusEventReceived)
        .run(timeoutMs);
}

bool ScreenReader::waitForEvent(qsizetype from, const std::function<bool(const QJsonObject &)> &matches,
                                int timeoutMs)
{
    const auto found = [this, from, &matches] {
        for (qsizetype at = std::max<qsizetype>(0, from); at < m_events.size(); ++at) {
            if (matches(m_events.at(at)))
                return true;
        }
        return false;
    };
    return LoopUntil(found).lookOn(this, &ScreenReader::eventReceived).run(timeoutMs);
}

bool ScreenReader::waitUntilHeardAll(const std::function<bool()> &enough, int timeoutMs)
{
    // An object for each mark, kept: the listener asks for its name when it gets to it,
    // which may be after later marks were sent.
    const QString mark = kMarkPrefix + QString::number(++m_marksSent);
    auto *marker = new MarkAccessible(new QObject(&m_markers), mark);
    // The cache owns it from here and drops it with its object.
    QAccessible::registerAccessibleInterface(marker);
    QAccessibleEvent told(marker, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&told);
    return LoopUntil([this, &mark, &enough] { return m_markHeard == mark || (enough && enough()); })
        .lookOn(this, &ScreenReader::eventReceived)
        .run(timeoutMs);
}

QJsonArray ScreenReader::objectsOnScreen(int timeoutMs)
{
    return look(timeoutMs, true).array();
}

QStringList ScreenReader::faultsOnScreen(int timeoutMs)
{
    const QJsonDocument seen = look(timeoutMs, false);
    if (seen.isArray())
        return faultsOf(seen.array());
    const QString error = seen.object().value(QLatin1String("error")).toString();
    return {error.isEmpty() ? QStringLiteral("the reader could not look at the screen")
                            : QStringLiteral("the program did not answer the reader's look: ") + error};
}

QString ScreenReader::pathOf(QAccessibleInterface *iface)
{
    // As the program's bridge names its objects.
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
}

QJsonObject ScreenReader::askAbout(QAccessibleInterface *iface, int timeoutMs)
{
    return askAbout(pathOf(iface), timeoutMs);
}

QJsonObject ScreenReader::askAbout(const QString &path, int timeoutMs)
{
    const QJsonDocument answer = askLooker("ask " + path.toUtf8() + '\n', timeoutMs);
    return answer.isObject() ? answer.object()
                             : QJsonObject{{QStringLiteral("error"), QStringLiteral("the reader did not answer")}};
}

QJsonDocument ScreenReader::look(int timeoutMs, bool whole)
{
    return askLooker(whole ? "whole\n" : "tree\n", timeoutMs);
}

QJsonDocument ScreenReader::askLooker(const QByteArray &line, int timeoutMs)
{
    if (m_looker.state() == QProcess::NotRunning) {
        m_looker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_looker.start(python(), {script(), QStringLiteral("serve"),
                                  QString::number(QCoreApplication::applicationPid())});
        if (!m_looker.waitForStarted())
            return {};
    }
    m_looker.write(line);
    const bool answered =
        LoopUntil([this] { return m_looker.canReadLine() || m_looker.state() == QProcess::NotRunning; })
            .lookOn(&m_looker, &QProcess::readyReadStandardOutput)
            .lookOn(&m_looker, &QProcess::finished)
            .run(timeoutMs);
    if (!answered || !m_looker.canReadLine())
        return {};
    return QJsonDocument::fromJson(m_looker.readLine());
}

namespace {

// Roles that tell a reader nothing of an object that takes the keys.
bool saysNothing(const QString &role)
{
    return role == QLatin1String("filler") || role == QLatin1String("unknown") || role.isEmpty();
}

bool isControl(const QString &role)
{
    static const QStringList controls{QStringLiteral("push button"), QStringLiteral("toggle button"),
                                      QStringLiteral("check box"),   QStringLiteral("radio button"),
                                      QStringLiteral("link"),        QStringLiteral("page tab"),
                                      QStringLiteral("menu item")};
    return controls.contains(role);
}

// Whether the object does something when the reader acts on it, besides taking the keys.
bool acts(const QJsonObject &object)
{
    const QJsonArray actions = object.value(QLatin1String("actions")).toArray();
    return std::any_of(actions.begin(), actions.end(), [](const QJsonValue &action) {
        return action.toString() != QLatin1String("SetFocus");
    });
}

bool has(const QJsonObject &object, const char *state)
{
    return object.value(QLatin1String("states")).toArray().contains(QLatin1String(state));
}

} // namespace

namespace {

// Whether a reader that is on `told` takes a focus event of `arrived`, another object, for
// the same one made anew, and says nothing: same role, same name, same place on screen.
bool isSameObjectAgain(const QJsonObject &told, const QJsonObject &arrived)
{
    const QJsonArray extents = arrived.value(QLatin1String("extents")).toArray();
    return told.value(QLatin1String("role")) == arrived.value(QLatin1String("role"))
           && told.value(QLatin1String("name")) == arrived.value(QLatin1String("name")) && extents.size() == 4
           && told.value(QLatin1String("extents")).toArray() == extents && extents.at(0).toInt() >= 0
           && extents.at(1).toInt() >= 0 && extents.at(2).toInt() > 0 && extents.at(3).toInt() > 0;
}

} // namespace

QJsonObject ScreenReader::toldLast(const QList<QJsonObject> &events)
{
    QJsonObject told;
    QStringList states;
    const QLatin1String stateChange("object:state-changed:");
    for (const QJsonObject &event : events) {
        if (event.contains(QLatin1String("gone")) || event.contains(QLatin1String("unanswered")))
            continue;
        const QString type = event.value(QLatin1String("event")).toString();
        if (type == QLatin1String("focus")) {
            // The object it is on, again: it says nothing.
            if (!told.isEmpty() && event.value(QLatin1String("id")) == told.value(QLatin1String("id")))
                continue;
            if (!told.isEmpty() && isSameObjectAgain(told, event)) {
                // The object it is on, made anew: it follows it, and says nothing.
                told.insert(QLatin1String("id"), event.value(QLatin1String("id")));
                continue;
            }
            told = event;
            states = told.value(QLatin1String("states")).toVariant().toStringList();
            continue;
        }
        if (told.isEmpty() || event.value(QLatin1String("id")) != told.value(QLatin1String("id")))
            continue;
        // What each event carries, as a reader speaks it for the object it is on.
        const QString role = told.value(QLatin1String("role")).toString();
        const QJsonValue carried = event.value(QLatin1String("data"));
        if (type == QLatin1String("object:property-change:accessible-name")) {
            // A drop-down's or a cell's new name is taken for the change of its value and not
            // spoken; it says what its value is by other events.
            if (carried.isString() && role != QLatin1String("combo box")
                && role != QLatin1String("table cell"))
                told.insert(QLatin1String("name"), carried);
        } else if (type == QLatin1String("object:property-change:accessible-description")) {
            if (carried.isString())
                told.insert(QLatin1String("description"), carried);
        } else if (type == QLatin1String("object:value-changed")
                   || type == QLatin1String("object:property-change:accessible-value")) {
            if (event.contains(QLatin1String("value")))
                told.insert(QLatin1String("value"), event.value(QLatin1String("value")));
        } else if (type.startsWith(stateChange)) {
            const QString state = type.mid(stateChange.size());
            if (state == QLatin1String("showing"))
                continue;
            states.removeAll(state);
            if (event.value(QLatin1String("detail1")).toInt())
                states.append(state);
            // A change of "expanded" says it of "collapsed" too.
            if (state == QLatin1String("expanded")) {
                states.removeAll(QStringLiteral("collapsed"));
                if (!event.value(QLatin1String("detail1")).toInt())
                    states.append(QStringLiteral("collapsed"));
            }
        }
    }
    if (!told.isEmpty())
        told.insert(QLatin1String("states"), QJsonArray::fromStringList(states));
    return told;
}

QString ScreenReader::describe(const QJsonObject &object)
{
    if (object.contains(QLatin1String("unanswered")))
        return QStringLiteral("an object the program did not answer about (%1)")
            .arg(object.value(QLatin1String("unanswered")).toString());
    if (object.value(QLatin1String("gone")).toBool())
        return QStringLiteral("an object gone before the reader asked about it");
    return QStringLiteral("%1 \"%2\"")
        .arg(object.value(QLatin1String("role")).toString(), object.value(QLatin1String("name")).toString());
}

QStringList ScreenReader::faultsOf(const QJsonArray &objects)
{
    QStringList faults;
    QStringList focused;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        const QString at = QString::fromUtf8(
            QJsonDocument(object.value(QLatin1String("path")).toArray()).toJson(QJsonDocument::Compact));
        if (has(object, "focused"))
            focused.append(describe(object) + QLatin1Char(' ') + at);
        // A control the reader can press without the keys on it (a month arrow) needs a name too.
        if (!has(object, "focusable")) {
            if (isControl(object.value(QLatin1String("role")).toString())
                && object.value(QLatin1String("name")).toString().trimmed().isEmpty())
                faults.append(QStringLiteral("nameless: ") + describe(object) + QLatin1Char(' ') + at);
            continue;
        }
        // A text that may be selected takes the keys as a label; one that acts is no label.
        const QString role = object.value(QLatin1String("role")).toString();
        if (saysNothing(role) || (role == QLatin1String("label") && acts(object)))
            faults.append(QStringLiteral("no role: ") + describe(object) + QLatin1Char(' ') + at);
        if (object.value(QLatin1String("name")).toString().trimmed().isEmpty())
            faults.append(QStringLiteral("nameless: ") + describe(object) + QLatin1Char(' ') + at);
    }
    if (focused.size() != 1)
        faults.append(QStringLiteral("%1 objects report the keys: ").arg(focused.size())
                      + focused.join(QLatin1String(", ")));
    return faults;
}

QString ScreenReader::faultOf(const QJsonObject &focusEvent)
{
    // The reader does not know what the object tells: no fault of the object's, but no pass.
    if (focusEvent.contains(QLatin1String("unanswered")))
        return describe(focusEvent);
    QStringList missing;
    // A stop of the Tab key is there to be acted on: a label says it is not.
    const QString role = focusEvent.value(QLatin1String("role")).toString();
    if (saysNothing(role) || role == QLatin1String("label"))
        missing.append(QStringLiteral("no role"));
    if (focusEvent.value(QLatin1String("name")).toString().trimmed().isEmpty())
        missing.append(QStringLiteral("no name"));
    if (!focusEvent.value(QLatin1String("reachable")).toBool())
        missing.append(QStringLiteral("not reachable"));
    return missing.isEmpty() ? QString()
                             : missing.join(QLatin1String(", ")) + QLatin1String(": ") + describe(focusEvent);
}

} // namespace kestrio::test
