#pragma once

#include "app/english_texts.h"
#include "support/screen_reader.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/application.h"

#include <QStandardPaths>
#include <QtTest>

#include <utility>

namespace kestrio::test {

// The program's own start, with a screen reader listening, as on the desktop of a user who
// needs one.
inline void startWithScreenReader(ScreenReader &reader)
{
    QStandardPaths::setTestModeEnabled(true);
    auto *application = qobject_cast<Application *>(qApp);
    QVERIFY(application);
    application->setUp();
    // Read in both languages before a window shows the one it runs in.
    englishTexts();
    AnimationSettings::setEnabled(false);
    QVERIFY(reader.startListening());
}

// A row for each language and window width the checks of the screen reader run in. Each
// language and width is a test of its own for CTest (tests/CMakeLists.txt), which names them
// in KESTRIO_TEST_LANGUAGE and KESTRIO_TEST_WIDTH: the rows of one class take too long for
// one test.
inline void addLanguageAndWidthRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    const QString onlyLanguage = qEnvironmentVariable("KESTRIO_TEST_LANGUAGE");
    const QString onlyWidth = qEnvironmentVariable("KESTRIO_TEST_WIDTH");
    for (const auto &[language, locale] : {std::pair{"English", "en"}, std::pair{"German", "de_DE"}}) {
        if (!onlyLanguage.isEmpty() && onlyLanguage != QLatin1String(language))
            continue;
        for (const auto &[widthName, width] : {std::pair{"narrow", 480}, std::pair{"wide", 1280}}) {
            if (!onlyWidth.isEmpty() && onlyWidth != QLatin1String(widthName))
                continue;
            QTest::addRow("%s, %s", language, widthName) << QString::fromLatin1(locale) << width;
        }
    }
}

// Fails with every fault on a line of its own: one message would be cut short.
inline void verifyToldAll(const QStringList &faults)
{
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "the screen reader is not told all (above)");
}

} // namespace kestrio::test
