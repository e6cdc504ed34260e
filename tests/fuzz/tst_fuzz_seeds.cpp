/*
 * Turns each file in the corpus/<entry> and reproducers/<entry> folders under KESTRIO_FUZZ_DIR
 * into one data row and feeds its bytes to that entry's run function, which must return 0.
 * everyEntryHasSeeds demands at least one corpus file per entry. A missing or empty reproducers
 * folder just adds no rows.
 */
#include "fuzz/entries/fuzz_entries.h"
#include "support/registered_test.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using namespace kestrio;

// Every seed and every reproducer of a past finding, fed to the same entry its
// libFuzzer program uses. A broken property aborts the program.
class TestFuzzSeeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyEntryHasSeeds();
    void seedsHold_data();
    void seedsHold();
};

namespace {

// A folder that does not exist yields an empty list; names are sorted, so the row order stays the
// same between runs.
QStringList filesOf(const QString &folder)
{
    QStringList files;
    const QDir dir(QStringLiteral(KESTRIO_FUZZ_DIR) + u'/' + folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace

void TestFuzzSeeds::everyEntryHasSeeds()
{
    for (const fuzz::Entry &entry : fuzz::entries())
        QVERIFY2(!filesOf(QStringLiteral("corpus/") + entry.name).isEmpty(), qPrintable(entry.name));
}

void TestFuzzSeeds::seedsHold_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("path");
    const QList<fuzz::Entry> entries = fuzz::entries();
    for (int i = 0; i < entries.size(); ++i) {
        for (const QString &kind : {QStringLiteral("corpus/"), QStringLiteral("reproducers/")}) {
            for (const QString &path : filesOf(kind + entries.at(i).name)) {
                const QString row = kind + entries.at(i).name + u'/' + QFileInfo(path).fileName();
                QTest::newRow(qPrintable(row)) << i << path;
            }
        }
    }
}

void TestFuzzSeeds::seedsHold()
{
    QFETCH(int, entry);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The index is looked up again in a new fuzz::entries() list, so both calls must list the
    // entries in the same order.
    QCOMPARE(fuzz::entries().at(entry).run(data), 0);
}

KESTRIO_TEST_GUILESS_MAIN(TestFuzzSeeds)
#include "tst_fuzz_seeds.moc"
