#include "support/screen_reader.h"

#include "support/window_system_keys.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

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
    if (m_listener.state() != QProcess::NotRunning) {
        m_listener.closeWriteChannel();
        if (!m_listener.waitForFinished(5000)) {
            m_listener.kill();
            m_listener.waitForFinished(5000);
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
        if (event == QLatin1String("listening"))
            m_listening = true;
        else if (event == QLatin1String("focus"))
            m_focusEvents.append(line);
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

QJsonArray ScreenReader::objectsOnScreen(int timeoutMs)
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(python(),
                 {script(), QStringLiteral("tree"), QString::number(QCoreApplication::applicationPid())});
    // The program answers the reader's questions from its event loop: it must run meanwhile.
    if (!QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, timeoutMs)) {
        reader.kill();
        reader.waitForFinished();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

} // namespace kestrio::test
