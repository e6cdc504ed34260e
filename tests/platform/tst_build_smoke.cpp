/*
 * Checks only that a Qt test binary builds, links and runs.
 */
#include <QtTest>

class BuildSmokeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runs() { QVERIFY(true); }
};

QTEST_MAIN(BuildSmokeTest)
#include "tst_build_smoke.moc"
