// Processor time from the start of the process to the window's first paint, in
// English and in German, of one or two builds of start_to_paint side by side.
//
//     startup_bench [benchmark options] [--rounds=8] [--runs=3] [--page] [--callgrind]
//                   NAME=PROGRAM [NAME=PROGRAM]
//
// Each round launches every program --runs times, in turn (A B A B ...), the order of the
// programs swapped from one round to the next, and takes each program's median within
// the round; one launch of each first is not counted. With two programs, the second is
// compared with the first round by round: `ratio` is the median of the rounds' ratios,
// `rounds_slower` the rounds in which the second took longer, `sign_p` the two-sided
// sign test of that count. --page waits for the first paint of the page after the
// loading page; --callgrind counts instructions instead (valgrind's callgrind), with the
// program's timers of a second or more held back: the links fetch, which one starts a
// second after the start, comes before the paint only in a start slowed down fifty
// times by the instrumentation.
//
// The programs inherit the environment (DISPLAY, QT_QPA_PLATFORM, the session's bus);
// each run gets a fresh home folder and only LANG for its language.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Program {
    QString name;
    QString path;
};

struct Options {
    int rounds = 8;
    int runs = 3;
    bool page = false;
    bool callgrind = false;
    std::vector<Program> programs;
};

struct Language {
    const char *name;
    const char *lang;
};

// One launch's figure: processor ms, or instructions under callgrind.
std::optional<double> launch(const Options &options, const Program &program, const Language &language)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language.lang));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));

    QStringList arguments;
    QString command = program.path;
    if (options.callgrind) {
        command = QStringLiteral("valgrind");
        arguments << QStringLiteral("--tool=callgrind") << QStringLiteral("--callgrind-out-file=/dev/null")
                  << program.path << QStringLiteral("--hold-late-timers");
    }
    if (options.page)
        arguments << QStringLiteral("--page");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end well: %s\n", qPrintable(program.path),
                     process.readAllStandardError().constData());
        process.kill();
        return std::nullopt;
    }
    if (options.callgrind) {
        static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
        const QRegularExpressionMatch match =
            collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toDouble();
    }
    static const QRegularExpression cpu(QStringLiteral("cpu_ms ([0-9.]+)"));
    const QRegularExpressionMatch match = cpu.match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Two-sided sign test: the chance of a split at least this uneven among n fair coins.
double signTestP(int slower, int rounds)
{
    const int fewer = std::min(slower, rounds - slower);
    double tail = 0;
    double binomial = 1;
    for (int i = 0; i <= fewer; ++i) {
        tail += binomial;
        binomial = binomial * (rounds - i) / (i + 1);
    }
    return std::min(1.0, 2 * tail / std::pow(2.0, rounds));
}

void startToPaint(benchmark::State &state, const Options &options, const Language &language)
{
    const size_t count = options.programs.size();
    std::vector<std::vector<double>> roundFigures(count);
    for (auto _ : state) {
        for (const Program &program : options.programs)
            launch(options, program, language);
        for (int round = 0; round < options.rounds; ++round) {
            std::vector<std::vector<double>> launches(count);
            for (int run = 0; run < options.runs; ++run) {
                for (size_t i = 0; i < count; ++i) {
                    const size_t which = round % 2 == 0 ? i : count - 1 - i;
                    const std::optional<double> figure = launch(options, options.programs[which], language);
                    if (!figure) {
                        state.SkipWithError("a launch failed");
                        return;
                    }
                    launches[which].push_back(*figure);
                }
            }
            QString line =
                QStringLiteral("%1 round %2:").arg(QString::fromLatin1(language.name)).arg(round + 1);
            for (size_t i = 0; i < count; ++i) {
                roundFigures[i].push_back(median(launches[i]));
                line += QStringLiteral(" %1 %2")
                            .arg(options.programs[i].name)
                            .arg(roundFigures[i].back(), 0, 'f', 1);
            }
            std::fprintf(stderr, "%s\n", qPrintable(line));
        }
    }
    const QString unit = options.callgrind ? QStringLiteral("_instructions") : QStringLiteral("_cpu_ms");
    for (size_t i = 0; i < count; ++i)
        state.counters[QString(options.programs[i].name + unit).toStdString()] = median(roundFigures[i]);
    if (count == 2) {
        std::vector<double> ratios;
        int slower = 0;
        for (size_t round = 0; round < roundFigures[0].size(); ++round) {
            ratios.push_back(roundFigures[1][round] / roundFigures[0][round]);
            slower += roundFigures[1][round] > roundFigures[0][round] ? 1 : 0;
        }
        state.counters["ratio"] = median(ratios);
        state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
        state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
        state.counters["rounds_slower"] = slower;
        state.counters["sign_p"] = signTestP(slower, int(ratios.size()));
    }
}

std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QStringLiteral("--rounds=")))
            options.rounds = argument.mid(9).toInt();
        else if (argument.startsWith(QStringLiteral("--runs=")))
            options.runs = argument.mid(7).toInt();
        else if (argument == QStringLiteral("--page"))
            options.page = true;
        else if (argument == QStringLiteral("--callgrind"))
            options.callgrind = true;
        else if (argument.contains(u'=') && !argument.startsWith(u'-'))
            options.programs.push_back({argument.section(u'=', 0, 0), argument.section(u'=', 1)});
        else
            return std::nullopt;
    }
    if (options.programs.empty() || options.programs.size() > 2 || options.rounds < 1 || options.runs < 1)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--rounds=N] [--runs=N] [--page] [--callgrind] NAME=PROGRAM [NAME=PROGRAM]\n",
                     argv[0]);
        return 2;
    }
    static const Language languages[] = {{"English", "en_US.UTF-8"}, {"German", "de_DE.UTF-8"}};
    for (const Language &language : languages) {
        benchmark::RegisterBenchmark(
            (std::string("StartToPaint/") + language.name).c_str(),
            [&options, &language](benchmark::State &state) { startToPaint(state, *options, language); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
