// The yardstick of demo_rss.sh: a bare Qt Widgets window, nothing of the
// program linked in. Prints its resident memory after settling, in the
// form demo_rss prints its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1180, 800);
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray line("bare");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &row : status.readAll().split('\n')) {
            if (row.startsWith("VmRSS:") || row.startsWith("RssAnon:") || row.startsWith("RssFile:"))
                line += ' ' + row.simplified().replace(" kB", "");
        }
    }
    std::printf("%s\n", line.constData());
    return 0;
}
