#include "support/screen_reader.h"

#include "support/window_system_keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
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

QList<QJsonObject> listenerLines()
{
    QList<QJsonObject> lines;
    QFile log(qEnvironmentVariable("KESTRIO_SCREEN_READER_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        if (line.endsWith('\n'))
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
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

bool ScreenReader::isListening()
{
    const QList<QJsonObject> lines = listenerLines();
    return std::any_of(lines.cbegin(), lines.cend(), [](const QJsonObject &line) {
        return line.value(QLatin1String("event")).toString() == QLatin1String("listening");
    });
}

QList<QJsonObject> ScreenReader::focusEvents()
{
    QList<QJsonObject> events = listenerLines();
    events.removeIf([](const QJsonObject &line) {
        return line.value(QLatin1String("event")).toString() != QLatin1String("focus");
    });
    return events;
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
