#include "support/screen_reader.h"

#include "support/window_system_keys.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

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
    // Both end as their standard input closes.
    for (QProcess *process : {&m_listener, &m_looker}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->closeWriteChannel();
        if (!process->waitForFinished(5000)) {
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
    // The listener asks the program about each object before it reports it: the program
    // answers at once from a running event loop, where a loop that polls keeps it waiting.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ScreenReader::focusEventReceived, &loop, [this, count, &loop] {
        if (m_focusEvents.size() >= count)
            loop.quit();
    });
    deadline.start(timeoutMs);
    if (m_focusEvents.size() < count)
        loop.exec();
    return m_focusEvents.size() >= count;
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
    // As waitForFocusEvents: the program answers the listener's questions from a running loop.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ScreenReader::eventReceived, &loop, [&found, &loop] {
        if (found())
            loop.quit();
    });
    deadline.start(timeoutMs);
    if (!found())
        loop.exec();
    return found();
}

QJsonArray ScreenReader::objectsOnScreen(int timeoutMs)
{
    if (m_looker.state() == QProcess::NotRunning) {
        m_looker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_looker.start(python(), {script(), QStringLiteral("serve"),
                                  QString::number(QCoreApplication::applicationPid())});
        if (!m_looker.waitForStarted())
            return {};
    }
    m_looker.write("tree\n");
    // The program answers the reader's questions from its event loop: it must run meanwhile,
    // and answer each at once. A loop that polls (QTest::qWaitFor sleeps between its rounds)
    // makes the reader wait that long for every one of its thousands of questions.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&m_looker, &QProcess::readyReadStandardOutput, &loop, [this, &loop] {
        if (m_looker.canReadLine())
            loop.quit();
    });
    connect(&m_looker, &QProcess::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!m_looker.canReadLine())
        loop.exec();
    if (!m_looker.canReadLine())
        return {};
    return QJsonDocument::fromJson(m_looker.readLine()).array();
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

QString ScreenReader::describe(const QJsonObject &object)
{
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
