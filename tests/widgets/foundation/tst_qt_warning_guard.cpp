/*
 * Checks that the guard fails a test on warnings that Qt itself prints, and lets the program's own
 * warnings through. The test class starts this same executable again through /proc/self/exe, with
 * the probe's registered name and one probe function as arguments. That probe function provokes
 * one warning. The parent then reads the probe's merged output and exit code to see what the guard
 * made of it.
 */
#include "platform/modules/module_entry.h"
#include "support/registered_test.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

using namespace kestrio;

namespace {

// Runs in a program of its own, one function at a time: each provokes one warning, and
// whether the run fails says what the guard made of it.
class QtWarningGuardProbe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps standard paths away from the user's own locations, in the probe as in
        // the parent.
        QStandardPaths::setTestModeEnabled(true);
        // The guard takes its place on the first turn of the event loop.
        QCoreApplication::processEvents();
    }

    void painter()
    {
        QImage nothing;
        // Beginning a painter on a null image prints the QPainter::begin warning that the parent
        // looks for.
        QPainter painter(&nothing);
    }

    void layout()
    {
        QWidget host;
        // The host takes this first layout as its own, so the second one below is refused with a
        // warning.
        new QVBoxLayout(&host);
        // Turned away, it belongs to no one.
        QHBoxLayout second(&host);
    }

    void widget()
    {
        QWidget widget;
        // A negative minimum size is refused by QWidget::setMinimumSize with a warning of Qt's.
        widget.setMinimumSize(-1, -1);
    }

    void programsOwn()
    {
        // A missing module yields a false value and a warning of the program's own, which must not
        // fail the run.
        QVERIFY(!moduleEntry(u"kestrio_absent_module.so"_s, u"/nonexistent/kestrio_absent_module.so"_s,
                             "kestrio_absent_entry", u"absent"));
    }
};

// Called by the registry when the executable starts under the probe's name. It sets up the
// application as QTEST_MAIN would and hands argc and argv to QTest, so the function name on the
// command line picks the one probe function that runs.
int runQtWarningGuardProbe(int argc, char *argv[])
{
    QTEST_MAIN_SETUP()
    QtWarningGuardProbe probe;
    return QTest::qExec(&probe, argc, argv);
}

// Registration happens during static initialisation, under the name the parent passes on the
// probe's command line.
[[maybe_unused]] const bool probeRegistered =
    kestrio::test::registerTestClass("tst_qt_warning_guard_probe", runQtWarningGuardProbe);

} // namespace

class TestQtWarningGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void failsOnQtsWarningsOnly_data()
    {
        // Each row names a probe function, a piece of the warning it must print, and whether the
        // guard must fail the run on it.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("fails");
        QTest::newRow("painter") << u"painter"_s << u"QPainter::begin"_s << true;
        QTest::newRow("layout") << u"layout"_s << u"QLayout: Attempting to add QLayout"_s << true;
        QTest::newRow("widget") << u"widget"_s << u"QWidget::setMinimumSize"_s << true;
        // In a release build as in a debug one.
        QTest::newRow("the program's own")
            << u"programsOwn"_s << u"No absent module beside the program"_s << false;
    }

    void failsOnQtsWarningsOnly()
    {
        QFETCH(QString, function);
        QFETCH(QString, warning);
        QFETCH(bool, fails);
        // A fresh process per row means one failing probe ends only its own run.
        QProcess probe;
        // Merged channels put the warning, the failure message and the test log into one stream
        // for the checks below.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath(),
                    {u"tst_qt_warning_guard_probe"_s, function});
        // Waits up to a minute, so a probe that hangs fails here instead of blocking the suite.
        QVERIFY(probe.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(probe.readAll());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2(output.contains(warning), qPrintable(output));
        // QTest prints this message only when a warning was turned into a failure.
        QVERIFY2(output.contains(u"Received a warning that resulted in a failure"_s) == fails,
                 qPrintable(output));
        // QTest's exit code counts the failed functions, so the one probe function failing gives
        // 1.
        QCOMPARE(probe.exitCode(), fails ? 1 : 0);
    }
};

KESTRIO_TEST_MAIN(TestQtWarningGuard)
#include "tst_qt_warning_guard.moc"
