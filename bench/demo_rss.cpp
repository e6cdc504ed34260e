// Resident memory of the program after the demonstration log-in, settled.
// Prints one line of /proc/self/status figures in KiB and the heap in use;
// with --maps also the mappings that hold the most, with --widgets the widgets
// alive. Run it through demo_rss.sh, which compares it with minimal_window.
#include "app/licence_registry.h"
#include "app/widgets/fonts_after_first_paint.h"
#include "app/widgets/ostrel_app.h"
#include "l10n/locale_change_watcher.h"
#include "links/provider/link_service_provider.h"
#include "login/notifier/login_notifier.h"
#include "platform/async/start_detached.h"
#include "platform/memory/release_free_memory.h"
#include "platform/state/provider_container.h"
#include "product_information/provider/provider.h"
#include "theme/apply_theme.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace kestrio;

namespace {

// processEvents returns at once when nothing is pending, so this loop polls for the whole period
// instead of sleeping, letting timers and deferred work run.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// "VmRSS 71234 RssAnon 40000 RssFile 30000 RssShmem 1234 heap 23456".
void printMemory(const char *what)
{
    // If the file cannot be opened, the line carries only the label and the heap figure.
    QFile status(QStringLiteral("/proc/self/status"));
    QString line = QString::fromLatin1(what);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &row : status.readAll().split('\n')) {
            for (const char *key : {"VmRSS:", "RssAnon:", "RssFile:", "RssShmem:"}) {
                if (row.startsWith(key))
                    line += u' ' + QString::fromLatin1(row.simplified()).remove(QStringLiteral(" kB"));
            }
        }
    }
    // The malloc bytes currently in use, divided by 1024 to give KiB.
    line += QStringLiteral(" heap: %1").arg(mallinfo2().uordblks / 1024);
    std::printf("%s\n", line.toUtf8().constData());
}

// With --maps: the ten mappings holding the most resident memory, grouped by
// file (anonymous memory as "[anon]"), to stderr.
void printLargestMappings()
{
    // The rows alternate between a mapping header ("start-end perms offset dev inode [path]", five
    // fields without a path and six with one) and field rows; each Rss: row adds its kB to the
    // most recent header's name.
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QHash<QString, qint64> residentByFile;
    QString current;
    for (const QByteArray &row : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = row.simplified().split(' ');
        // A header is a row of at least five fields with a dash in the first, and Rss rows are
        // excluded explicitly.
        if (fields.size() >= 5 && fields.at(0).contains('-') && !row.startsWith("Rss")) {
            current = fields.size() >= 6 ? QString::fromUtf8(fields.at(5)) : QStringLiteral("[anon]");
        } else if (row.startsWith("Rss:") && fields.size() >= 2) {
            residentByFile[current] += fields.at(1).toLongLong();
        }
    }
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = residentByFile.cbegin(); it != residentByFile.cend(); ++it)
        sorted.append({it.value(), it.key()});
    // Sorted by kB, largest first.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = 0; i < std::min<qsizetype>(10, sorted.size()); ++i)
        std::fprintf(stderr, "%8lld kB %s\n", sorted.at(i).first, sorted.at(i).second.toUtf8().constData());
}

// With --widgets: the widgets alive, how many of them hidden, and how many of each
// class, most first, to stderr. Widgets built but never shown are candidates to build
// when first needed.
void printWidgets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    QHash<QString, std::pair<int, int>> byClass;
    int hidden = 0;
    for (const QWidget *widget : widgets) {
        // operator[] creates a zeroed pair for a class seen for the first time, and the bindings
        // refer into the hash, so the increments update it.
        auto &[all, notShown] = byClass[QString::fromLatin1(widget->metaObject()->className())];
        ++all;
        // isVisible() is also false for a widget whose ancestor is hidden.
        if (!widget->isVisible()) {
            ++hidden;
            ++notShown;
        }
    }
    std::fprintf(stderr, "widgets %lld, hidden %d\n", static_cast<long long>(widgets.size()), hidden);
    QList<std::pair<std::pair<int, int>, QString>> sorted;
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        sorted.append({it.value(), it.key()});
    // Pairs compare by total count first and use the hidden count only to break ties.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = 0; i < std::min<qsizetype>(60, sorted.size()); ++i)
        std::fprintf(stderr, "%6d %6d hidden %s\n", sorted.at(i).first.first, sorted.at(i).first.second,
                     sorted.at(i).second.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    // These three calls come before QApplication is constructed, in the same order as in the
    // program's start.
    returnFreeMemoryEarly();
    interpretRegularExpressions();
    releaseProgramLoadTables();
    QApplication app(argc, argv);
    const int settleMs = 4000;
    // As the program's main() starts it.
    QApplication::setApplicationName(QStringLiteral("Kestrio"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrio"));
    // The theme goes on before any widget exists, so the window is measured with the program's
    // look.
    applyTheme(app, ThemeProviderImpl().baseTheme());
    LocaleChangeWatcher::install(app);
    ProviderContainer container;
    container.read(linkServiceProvider);
    container.read(cylinderDecorationServiceProvider);
    LicenceRegistry::instance().addCollector(&LicenceRegistry::sourceSansLicence);
    LicenceRegistry::instance().addCollector(&LicenceRegistry::robotoLicence);
    // Declared after the container, so the window is destroyed first even though it was built from
    // the container.
    auto window = std::make_unique<OstrelApp>(container);
    window->resize(1180, 800);
    new FontsAfterFirstPaint(window.get());
    window->show();
    // Lets the first paint and start-up work finish before the log-in begins.
    settle(1500);

    const auto login = container.read(loginNotifierProvider);
    login->setText(LoginNotifier::Field::email, QStringLiteral("demo@kestrio.example"));
    login->setText(LoginNotifier::Field::customerNumber, QStringLiteral("900001"));
    login->setText(LoginNotifier::Field::password, QStringLiteral("Kestrio-Demo-1"));
    bool done = false;
    startDetached(
        [](std::shared_ptr<LoginNotifier> notifier, bool *finished) -> QCoro::Task<void> {
            const std::optional<ApiErrorType> error = co_await notifier->login();
            if (error)
                std::printf("log-in failed (%d) ", int(*error));
            *finished = true;
        }(login, &done),
        QStringLiteral("Demonstration log-in"));
    QElapsedTimer waited;
    waited.start();
    // Waits at most 20 s for the log-in and then measures whether or not it finished.
    while (!done && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Four more seconds let the work that follows the log-in finish before memory is read.
    settle(settleMs);
    printMemory("app");
    if (app.arguments().contains(QStringLiteral("--maps")))
        printLargestMappings();
    if (app.arguments().contains(QStringLiteral("--widgets")))
        printWidgets();
    // The program exits without entering app.exec(), since only the printed figures matter.
    return 0;
}
