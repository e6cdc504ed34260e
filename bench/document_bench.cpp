// Saving a downloaded document, against what the disk and a plain base64
// decode cost on their own:
// - SaveAgainstPlainWrite: a 1 GiB PDF saved as the program saves it, each
//   iteration beside a plain QSaveFile write and commit of the same bytes into
//   the same folder (in turn first and second); the counter save_ratio is the
//   sum of the saves' times over that of the plain writes.
// - QuitDuringSave: a child process saves the 1 GiB PDF through the program's
//   save and quits at a point spread over the save; the counters are the
//   longest and the middle time from the quit to the end of the process, how
//   many quits found the save already committing (the whole document stays),
//   and how many left anything else.
// - BackendDocument: a 64 MiB document in the backend's JSON answer, read and
//   saved as the program does it, beside a plain base64 decode of the same
//   text; cpu_ratio is the processor time (all threads, the kernel's share
//   included) over the plain decode's, extra_memory_ratio the peak memory
//   above what the answer holds over the document's size.
// - BackendDownload: the same document fetched by the live strategy from a
//   loopback server in a child process, from the request to the saved file;
//   the same counters, the memory from before the request (so the received
//   answer counts too).
// The folder is $KESTRIO_BENCH_FOLDER, or the temporary folder.
#include "api/strategies/live/document_answer.h"
#include "api/strategies/live/document_file.h"
#include "api/strategies/live/document_save.h"
#include "api/strategies/live/live_strategy.h"
#include "platform/text/base64_pieces.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using namespace kestrio;

constexpr qsizetype kMiB = 1024 * 1024;
constexpr qsizetype kSavedBytes = 1024 * kMiB;
constexpr qsizetype kBackendBytes = 64 * kMiB;

QString benchFolder()
{
    const QByteArray chosen = qgetenv("KESTRIO_BENCH_FOLDER");
    const QString folder = chosen.isEmpty()
                               ? QDir(QDir::tempPath()).filePath(QStringLiteral("kestrio-document-bench"))
                               : QFile::decodeName(chosen);
    QDir().mkpath(folder);
    return folder;
}

// A whole PDF of the size: a header, pages of text that do not pack, the end mark.
QByteArray pdfOf(qsizetype size)
{
    QByteArray pdf(size, Qt::Uninitialized);
    quint64 state = 0x9E3779B97F4A7C15ULL;
    for (qsizetype at = 0; at + 8 <= size; at += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(pdf.data() + at, &state, 8);
    }
    const QByteArray head = "%PDF-1.7\n";
    const QByteArray tail = "\ntrailer\n%%EOF\n";
    std::memcpy(pdf.data(), head.constData(), size_t(head.size()));
    std::memcpy(pdf.data() + size - tail.size(), tail.constData(), size_t(tail.size()));
    return pdf;
}

double seconds(const timespec &from, const timespec &to)
{
    return double(to.tv_sec - from.tv_sec) + double(to.tv_nsec - from.tv_nsec) / 1e9;
}

timespec now(clockid_t clock)
{
    timespec at{};
    clock_gettime(clock, &at);
    return at;
}

double wallSecondsOf(const std::function<void()> &work)
{
    const timespec from = now(CLOCK_MONOTONIC);
    work();
    return seconds(from, now(CLOCK_MONOTONIC));
}

// What the program's save does on its worker, run here on this thread.
bool saveDocument(const QString &path, const QByteArray &document)
{
    return !DocumentFile::write(path, document);
}

bool saveBackendAnswer(const QString &path, QByteArray answer)
{
    const std::optional<QByteArrayView> text = DocumentAnswer::base64Text(answer);
    if (!text)
        return false;
    Base64Pieces pieces(*text);
    return !DocumentFile::write(path, [&pieces] { return pieces.next(); });
}

bool plainWrite(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void SaveAgainstPlainWrite(benchmark::State &state)
{
    const QByteArray document = pdfOf(kSavedBytes);
    const QString folder = benchFolder();
    const QString plainPath = QDir(folder).filePath(QStringLiteral("plain.pdf"));
    const QString savedPath = QDir(folder).filePath(QStringLiteral("saved.pdf"));
    double plainTotal = 0;
    double saveTotal = 0;
    bool plainFirst = true;
    for (auto _ : state) {
        double plain = 0;
        double save = 0;
        const auto runPlain = [&] {
            plain = wallSecondsOf([&] {
                if (!plainWrite(plainPath, document))
                    state.SkipWithError("the plain write failed");
            });
            QFile::remove(plainPath);
        };
        const auto runSave = [&] {
            save = wallSecondsOf([&] {
                if (!saveDocument(savedPath, document))
                    state.SkipWithError("the save failed");
            });
            QFile::remove(savedPath);
        };
        if (plainFirst) {
            runPlain();
            runSave();
        } else {
            runSave();
            runPlain();
        }
        plainFirst = !plainFirst;
        ::sync();
        state.SetIterationTime(save);
        plainTotal += plain;
        saveTotal += save;
    }
    state.counters["plain_s"] = plainTotal / double(state.iterations());
    state.counters["save_s"] = saveTotal / double(state.iterations());
    state.counters["save_ratio"] = saveTotal / plainTotal;
}
BENCHMARK(SaveAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// In a child process: saves the document as the program does and quits after
// delayMs; writes to the pipe the monotonic time of the quit and whether the
// save was still running then, and ends as the program ends (the application
// waits for its workers).
[[noreturn]] void quittingChild(int pipe, const QByteArray &document, const QString &path, int delayMs)
{
    int argc = 1;
    char name[] = "document_bench";
    char *argv[] = {name, nullptr};
    {
        QCoreApplication application(argc, argv);
        bool finished = false;
        QCoro::Task<std::optional<DocumentSaveFailure>> saving =
            DocumentSave::save(path, document, DocumentSave::Answer::document);
        QCoro::connect(std::move(saving), &application,
                       [&finished](const std::optional<DocumentSaveFailure> &) { finished = true; });
        QTimer::singleShot(delayMs, &application, [&] {
            const timespec at = now(CLOCK_MONOTONIC);
            const char during = finished ? 0 : 1;
            if (::write(pipe, &at, sizeof at) != sizeof at || ::write(pipe, &during, 1) != 1)
                ::_exit(3);
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
    }
    ::_exit(0);
}

void QuitDuringSave(benchmark::State &state)
{
    const QByteArray document = pdfOf(kSavedBytes);
    const QString folder = QDir(benchFolder()).filePath(QStringLiteral("quit"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    // How long a save takes here, to spread the quits over it.
    const double saveMs = 1000 * wallSecondsOf([&] { saveDocument(path, document); });
    QFile::remove(path);
    ::sync();

    std::vector<double> latencies;
    int quitsDuring = 0;
    int leftSomething = 0;
    int committed = 0;
    int run = 0;
    for (auto _ : state) {
        const int delayMs = int(saveMs * (run % 10 + 0.5) / 10);
        ++run;
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            quittingChild(fds[1], document, path, delayMs);
        }
        ::close(fds[1]);
        timespec quitAt{};
        char during = 0;
        const bool told =
            ::read(fds[0], &quitAt, sizeof quitAt) == sizeof quitAt && ::read(fds[0], &during, 1) == 1;
        int status = 0;
        ::waitpid(child, &status, 0);
        const timespec endedAt = now(CLOCK_MONOTONIC);
        ::close(fds[0]);
        if (!told) {
            state.SkipWithError("the child said nothing");
            break;
        }
        const double latency = seconds(quitAt, endedAt);
        state.SetIterationTime(latency);
        if (during) {
            ++quitsDuring;
            latencies.push_back(latency);
            // A save that reached its commit before the quit leaves the whole
            // document; anything else left is a fault.
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
            if (left == QStringList{QStringLiteral("sheet.pdf")} && QFileInfo(path).size() == document.size())
                ++committed;
            else if (!left.isEmpty())
                ++leftSomething;
        }
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ::sync();
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["save_ms"] = saveMs;
    state.counters["quits_during_save"] = quitsDuring;
    state.counters["committed_before_quit"] = committed;
    state.counters["left_half_written"] = leftSomething;
    state.counters["longest_quit_s"] = latencies.empty() ? 0 : latencies.back();
    state.counters["middle_quit_s"] = latencies.empty() ? 0 : latencies.at(latencies.size() / 2);
}
BENCHMARK(QuitDuringSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Resident memory now, and the peak since the last reset, in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The processor time and the peak memory above the resident memory before it.
struct Cost {
    double cpuSeconds = 0;
    qint64 extraBytes = 0;
};

Cost costOf(const std::function<void()> &work)
{
    resetPeakMemory();
    const qint64 before = statusBytes("VmRSS:");
    const timespec from = now(CLOCK_PROCESS_CPUTIME_ID);
    work();
    const double cpu = seconds(from, now(CLOCK_PROCESS_CPUTIME_ID));
    return {cpu, statusBytes("VmHWM:") - before};
}

// Each iteration runs work beside a plain decode of the base64 text: the
// ratio of their processor times, and the peak memory each needs above what
// was held before it, over the document's size. The file at path goes after
// each run of work, unmeasured.
void againstPlainDecode(benchmark::State &state, const QByteArray &base64, qsizetype documentSize,
                        const QString &path, const std::function<bool()> &work)
{
    Cost plainTotal;
    Cost workTotal;
    for (auto _ : state) {
        const Cost plain = costOf([&] {
            const QByteArray::FromBase64Result decoded =
                QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || decoded.decoded.size() != documentSize)
                state.SkipWithError("the plain decode failed");
        });
        const Cost worked = costOf([&] {
            if (!work())
                state.SkipWithError("the document was not saved");
        });
        QFile::remove(path);
        state.SetIterationTime(worked.cpuSeconds);
        plainTotal.cpuSeconds += plain.cpuSeconds;
        workTotal.cpuSeconds += worked.cpuSeconds;
        plainTotal.extraBytes = std::max(plainTotal.extraBytes, plain.extraBytes);
        workTotal.extraBytes = std::max(workTotal.extraBytes, worked.extraBytes);
    }
    const double size = double(documentSize);
    state.counters["plain_cpu_s"] = plainTotal.cpuSeconds / double(state.iterations());
    state.counters["cpu_s"] = workTotal.cpuSeconds / double(state.iterations());
    state.counters["cpu_ratio"] = workTotal.cpuSeconds / plainTotal.cpuSeconds;
    state.counters["plain_extra_memory_ratio"] = double(plainTotal.extraBytes) / size;
    state.counters["extra_memory_ratio"] = double(workTotal.extraBytes) / size;
}

void BackendDocument(benchmark::State &state)
{
    const QByteArray document = pdfOf(kBackendBytes);
    const QByteArray base64 = document.toBase64();
    const QByteArray answer = R"({"material":[{"data":")" + base64 + R"("}]})";
    const QString path = QDir(benchFolder()).filePath(QStringLiteral("backend.pdf"));
    againstPlainDecode(state, base64, document.size(), path, [&] { return saveBackendAnswer(path, answer); });
}
BENCHMARK(BackendDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// A server in a child process that answers every request on 127.0.0.1 with
// the body; its port, or 0.
quint16 serveInChild(const QByteArray &body, pid_t &child)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 4) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 0;
    child = ::fork();
    if (child != 0) {
        ::close(listener);
        return child > 0 ? ntohs(address.sin_port) : 0;
    }
    const QByteArray head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n";
    for (;;) {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t got = ::read(connection, buffer, sizeof buffer);
            if (got <= 0)
                break;
            request.append(buffer, got);
        }
        // The request's body is small and comes with its head or right after.
        const qsizetype announced = request.indexOf("Content-Length: ");
        const qsizetype bodyStart = request.indexOf("\r\n\r\n") + 4;
        if (announced >= 0) {
            const qsizetype wanted =
                request.mid(announced + 16, request.indexOf('\r', announced) - announced - 16).toLongLong();
            while (request.size() - bodyStart < wanted) {
                const ssize_t got = ::read(connection, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, got);
            }
        }
        for (const QByteArray &part : {head, body}) {
            for (qsizetype sent = 0; sent < part.size();) {
                const ssize_t wrote =
                    ::write(connection, part.constData() + sent, size_t(part.size() - sent));
                if (wrote <= 0)
                    break;
                sent += wrote;
            }
        }
        ::close(connection);
    }
}

void BackendDownload(benchmark::State &state)
{
    const QByteArray document = pdfOf(kBackendBytes);
    const QByteArray base64 = document.toBase64();
    pid_t server = -1;
    const quint16 port = serveInChild(R"({"material":[{"data":")" + base64 + R"("}]})", server);
    if (port == 0) {
        state.SkipWithError("no server");
        return;
    }
    int argc = 1;
    char name[] = "document_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    LiveStrategy::Options options;
    options.backendBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    options.allowLoopbackHttp = true;
    LiveStrategy live(options);
    const QString path = QDir(benchFolder()).filePath(QStringLiteral("downloaded.pdf"));
    againstPlainDecode(state, base64, document.size(), path, [&] {
        return QCoro::waitFor(live.downloadPdf(QStringLiteral("did"), QStringLiteral("sheet"), path)).success;
    });
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
}
// Last: it leaves the process with threads, which the forks above must not meet.
BENCHMARK(BackendDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

BENCHMARK_MAIN();
