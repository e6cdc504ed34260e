#pragma once

// The tests of a folder share one program; each test class registers itself here
// instead of bringing its own main, and the program's main runs the class its first
// argument names. The registration makes the application and does the set-up that
// QTEST_MAIN or QTEST_GUILESS_MAIN would have done in a program of its own.

#include <QtTest>

namespace kestrio::test {

using TestClassRunner = int (*)(int argc, char *argv[]);

// Takes the class under the name of its source file (tst_<name>), which is the name
// CTest and the developers call it by.
bool registerTestClass(const char *sourceFile, TestClassRunner run);

} // namespace kestrio::test

#define KESTRIO_TEST_MAIN_WITH_SETUP(TestObject, ...)                                                        \
    namespace {                                                                                              \
    int run##TestObject(int argc, char *argv[])                                                              \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    [[maybe_unused]] const bool registered##TestObject =                                                     \
        kestrio::test::registerTestClass(__FILE__, run##TestObject);                                         \
    }

#ifdef KESTRIO_TEST_PROGRAM_APPLICATION
// The classes of the widgets run on the program's own application: what it decides of
// every event, ahead of any widget or filter, holds in their tests as in the program. Its
// set-up (theme, language) is left to the test (Application::setUp).
#include "widgets/foundation/application.h"
#define KESTRIO_TEST_MAIN(TestObject)                                                                        \
    KESTRIO_TEST_MAIN_WITH_SETUP(TestObject, kestrio::Application app(argc, argv);                          \
                                 app.setAttribute(Qt::AA_Use96Dpi, true);)
#else
// The application the program's libraries call for: QApplication with the widgets,
// QGuiApplication with the GUI only, QCoreApplication otherwise.
#define KESTRIO_TEST_MAIN(TestObject) KESTRIO_TEST_MAIN_WITH_SETUP(TestObject, QTEST_MAIN_SETUP())
#endif

#define KESTRIO_TEST_GUILESS_MAIN(TestObject)                                                                \
    KESTRIO_TEST_MAIN_WITH_SETUP(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
