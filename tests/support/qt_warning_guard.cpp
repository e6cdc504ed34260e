// Every test program that links the test support fails a test on a warning of Qt (a
// painter, a layout, a widget): such a warning is a fault. A test that provokes one on
// purpose announces it with QTest::ignoreMessage.

#include <QCoreApplication>
#include <QTest>
#include <QThread>

// Without the source files of the tree's messages the guard would take them for Qt's.
#ifndef QT_MESSAGELOGCONTEXT
#error "the tree is built without QT_MESSAGELOGCONTEXT"
#endif

extern "C" void kestrio_qt_warning_guard();

namespace {

QtMessageHandler testLogHandler = nullptr;

// Qt and the libraries come as release builds: their messages carry no source file,
// while the tree's own do in every build type. Categories of Qt are named "qt.*".
bool fromQt(const QMessageLogContext &context)
{
    return context.file == nullptr || qstrncmp(context.category, "qt.", 3) == 0;
}

// The headless platform of the tests says what it cannot do (raise a window, grab the
// keyboard); that is no fault of the program.
bool fromHeadlessPlatform(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

// Qt's screen reader bridge asks the registry about each key and waits 100 ms for the
// answer; on a loaded machine the answer comes late, and the bridge says so and hands the
// keys on all the same. That is the machine's pace, no fault of the program.
bool fromScreenReaderBridgeKeptWaiting(const QString &message)
{
    return (message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
            && message.contains(QLatin1String("NoReply")))
           || message
                  == QLatin1String(
                      "QSpiApplication::notifyKeyboardListenerCallback with no queued key called");
}

void failOnQtWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The test log takes failures from the thread that runs the tests only.
    if (fromQt(context) && !fromHeadlessPlatform(message) && !fromScreenReaderBridgeKeptWaiting(message)
        && QTest::currentTestFunction() != nullptr && QCoreApplication::instance() != nullptr
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        if (type == QtWarningMsg) {
            // The test log fails it, unless the test expects it (QTest::ignoreMessage).
            QTest::failOnWarning(qPrintable(message));
        } else if (type == QtCriticalMsg) {
            QTest::qFail(qPrintable(QStringLiteral("Qt critical message: ") + message), context.file,
                         context.line);
        }
    }
    if (testLogHandler != nullptr) {
        testLogHandler(type, context, message);
    }
}

void installWarningGuard()
{
    // QtTest puts its log's handler in place when the run starts, after the application
    // exists; the guard goes in front of it on the first turn of the event loop, before
    // the first queued paint or layout.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { testLogHandler = qInstallMessageHandler(failOnQtWarning); },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWarningGuard)

// Referenced by the link options of the test support, so that every test program takes
// this file from the library.
extern "C" void kestrio_qt_warning_guard() {}
