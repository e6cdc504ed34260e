#pragma once

#include "support/screen_reader.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/application.h"

#include <QStandardPaths>
#include <QtTest>

namespace kestrio::test {

// The program's own start, with a screen reader listening, as on the desktop of a user who
// needs one.
inline void startWithScreenReader(ScreenReader &reader)
{
    QStandardPaths::setTestModeEnabled(true);
    auto *application = qobject_cast<Application *>(qApp);
    QVERIFY(application);
    application->setUp();
    AnimationSettings::setEnabled(false);
    QVERIFY(reader.startListening());
}

// A row for each language and window width the checks of the screen reader run in.
inline void addLanguageAndWidthRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("English, narrow") << QStringLiteral("en") << 480;
    QTest::newRow("English, wide") << QStringLiteral("en") << 1280;
    QTest::newRow("German, narrow") << QStringLiteral("de_DE") << 480;
    QTest::newRow("German, wide") << QStringLiteral("de_DE") << 1280;
}

// Fails with every fault on a line of its own: one message would be cut short.
inline void verifyToldAll(const QStringList &faults)
{
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the screen reader is not told all (above)");
}

} // namespace kestrio::test
