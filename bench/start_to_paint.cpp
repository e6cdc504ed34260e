// The program's start as main() runs it (runProgram), ended right after the window's
// first paint has been shown. Prints the processor time the process has used by then
// (every thread, the loading of its libraries included) and the wall time since the
// process began, in ms: "cpu_ms 412.3 wall_ms 530.1". With --page it waits for the
// first paint of the page after the loading page; --hold-late-timers is for runs under
// an instrumentation (see LateTimerHold). startup_bench runs it in a fresh process
// each time.
#include "app/widgets/run_program.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

double msOf(const timespec &t)
{
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Since the process began: its start time in /proc/self/stat (field 22, in clock
// ticks since boot) against the boot-time clock.
double wallMsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after it are counted from its ")".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qsizetype startTimeField = 22 - 3;
    if (fields.size() <= startTimeField)
        return -1;
    const double startMs = fields.at(startTimeField).toDouble() * 1e3 / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return msOf(now) - startMs;
}

bool insidePageWithText(const QObject *object)
{
    for (; object != nullptr; object = object->parent()) {
        if (object->inherits("kestrio::StatefulLoginPage") || object->inherits("kestrio::MainTabNavigation")
            || object->inherits("kestrio::StorageErrorPage"))
            return true;
    }
    return false;
}

// Ends the process once the first paint of the window it watches has been shown, or,
// with pageWithText, the first paint of the page after the loading page.
class ExitAfterFirstPaint : public QObject {
public:
    ExitAfterFirstPaint(QWidget *window, bool pageWithText)
        : QObject(window)
        , m_pageWithText(pageWithText)
    {
        if (pageWithText)
            QCoreApplication::instance()->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_seen && (!m_pageWithText || insidePageWithText(watched))) {
            m_seen = true;
            // Queued: the paint is finished and flushed to the screen first, and this
            // call runs ahead of whatever the program queued after the paint.
            QMetaObject::invokeMethod(this, &ExitAfterFirstPaint::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    static void report()
    {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("cpu_ms %.3f wall_ms %.3f\n", msOf(cpu), wallMsSinceProcessStart());
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool m_pageWithText = false;
    bool m_seen = false;
};

// Swallows the timer events of timers of a second or more. A start slowed down by an
// instrumentation (callgrind) takes seconds to its first paint, and the links fetch,
// which a timer starts a second after the start, would come before it; in a run at full
// speed it never does.
class LateTimerHold : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::Timer)
            return false;
        const int timerId = static_cast<QTimerEvent *>(e)->timerId();
        const QList<QAbstractEventDispatcher::TimerInfo> timers =
            QAbstractEventDispatcher::instance()->registeredTimers(watched);
        return std::any_of(timers.cbegin(), timers.cend(), [timerId](const auto &timer) {
            return timer.timerId == timerId && timer.interval >= 1000;
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    return kestrio::runProgram(argc, argv, [](QWidget &window) {
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.contains(QStringLiteral("--hold-late-timers")))
            QCoreApplication::instance()->installEventFilter(new LateTimerHold(&window));
        // Installed after the fonts' filter, so it sees the paint first.
        new ExitAfterFirstPaint(&window, arguments.contains(QStringLiteral("--page")));
    });
}
