/*
 * Tests that SaveLeftoverSweep::run deletes the temporaries left by cut-off saves and nothing
 * else. Each test builds a SweepFolders first: it points TMPDIR at a fresh temporary folder, so
 * DocumentFile::folder() resolves inside it, and it restores TMPDIR afterwards. The tests then
 * create files, call run(), and check which files still exist. The last test shows that, when
 * TMPDIR names a missing folder, the sweep does not fall back to a relative "kestrio-documents" in
 * the current folder.
 */
#include "api/strategies/live/document_file.h"
#include "app/save_leftover_sweep.h"
#include "support/registered_test.h"
#include "support/temp_app_folder.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// An empty application-data folder and a temporary folder of the test's own, so
// that the documents folder inside it is the test's too.
struct SweepFolders {
    TempAppFolder appData;
    QTemporaryDir temporary;
    // Read at member initialisation, before the constructor body overwrites TMPDIR. A null value
    // means it was unset, and the destructor then unsets it again.
    QByteArray earlierTemporary = qgetenv("TMPDIR");

    SweepFolders()
    {
        // TMPDIR must be set before DocumentFile::folder() is asked, or the documents folder would
        // resolve outside this test's own folder.
        qputenv("TMPDIR", temporary.path().toLocal8Bit());
        QDir().mkpath(DocumentFile::folder().value());
    }
    ~SweepFolders()
    {
        if (earlierTemporary.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", earlierTemporary);
    }
    // Copies are deleted because each copy's destructor would restore TMPDIR again.
    SweepFolders(const SweepFolders &) = delete;
    SweepFolders &operator=(const SweepFolders &) = delete;

    [[nodiscard]] QString folder(const QString &which) const
    {
        // Any name other than "documents" gives the app-data folder.
        return which == u"documents"_s ? DocumentFile::folder().value() : appData.path();
    }
};

bool makeFile(const QString &path)
{
    QFile file(path);
    // True only when the file opened and its one byte was written, so a failed create fails at the
    // caller's QVERIFY rather than at a later exists check.
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class SaveLeftoverSweepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removesOnlyTemporariesOfCutSaves_data();
    void removesOnlyTemporariesOfCutSaves();
    void removesADocumentTemporaryAsQtNamesIt();
    void leavesTheStartFolderAloneWithoutATemporaryFolder();
};

void SaveLeftoverSweepTest::removesOnlyTemporariesOfCutSaves_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("session file's") << u"app data"_s << u"userData.json.AbCdEf"_s << true;
    QTest::newRow("scan history's") << u"app data"_s << u"scanned_items.json.QwErTy"_s << true;
    QTest::newRow("links cache's") << u"app data"_s << u"link_collection.json.zzzzzz"_s << true;
    QTest::newRow("session file") << u"app data"_s << u"userData.json"_s << false;
    // In app data, only the temporaries of the JSON files listed above go; a temporary of
    // notes.txt stays.
    QTest::newRow("another file's") << u"app data"_s << u"notes.txt.QwErTy"_s << false;
    QTest::newRow("document's") << u"documents"_s << u"SDS_4711.pdf.AbCdEf"_s << true;
    QTest::newRow("document's, name with dots") << u"documents"_s << u"COA_1.2.pdf.zZzZzZ"_s << true;
    QTest::newRow("document") << u"documents"_s << u"SDS_4711.pdf"_s << false;
    // Documents are saved under names ending in ".pdf", this one from the reference
    // "SDS.pdf.AbCdEf".
    QTest::newRow("document named like a temporary") << u"documents"_s << u"SDS.pdf.AbCdEf.pdf"_s << false;
    // A leftover is the full ".pdf" name, a dot, then exactly six letters. Five or seven letters,
    // a digit, a missing dot, ".PDF" or a non-document name all keep the file.
    QTest::newRow("five letters") << u"documents"_s << u"SDS_4711.pdf.AbCdE"_s << false;
    QTest::newRow("seven letters") << u"documents"_s << u"SDS_4711.pdf.AbCdEfG"_s << false;
    QTest::newRow("not only letters") << u"documents"_s << u"SDS_4711.pdf.AbC1Ef"_s << false;
    QTest::newRow("no dot") << u"documents"_s << u"SDS_4711.pdfAbCdEf"_s << false;
    QTest::newRow("upper-case ending") << u"documents"_s << u"SDS_4711.PDF.AbCdEf"_s << false;
    QTest::newRow("not a document's") << u"documents"_s << u"notes.txt.AbCdEf"_s << false;
}

void SaveLeftoverSweepTest::removesOnlyTemporariesOfCutSaves()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    SweepFolders folders;
    QVERIFY(folders.temporary.isValid());
    const QString path = QDir(folders.folder(folder)).filePath(name);
    QVERIFY(makeFile(path));
    // A document beside it always stays.
    const QString document = QDir(DocumentFile::folder().value()).filePath(u"kept.pdf"_s);
    QVERIFY(makeFile(document));

    SaveLeftoverSweep::run();

    QCOMPARE(QFile::exists(path), !removed);
    QVERIFY(QFile::exists(document));
}

// What a download killed at its commit leaves: QSaveFile names its temporary as
// QTemporaryFile names one from a plain file name.
void SaveLeftoverSweepTest::removesADocumentTemporaryAsQtNamesIt()
{
    SweepFolders folders;
    QVERIFY(folders.temporary.isValid());
    const QString document = QDir(DocumentFile::folder().value()).filePath(u"SDS_4711.pdf"_s);
    QVERIFY(makeFile(document));
    // With no XXXXXX in the template, QTemporaryFile appends a dot and six random characters to
    // the document's name.
    QTemporaryFile temporary(document);
    // Without this, Qt would delete the file itself, and the exists check could no longer show
    // that the sweep removed it.
    temporary.setAutoRemove(false);
    QVERIFY(temporary.open());
    temporary.close();
    QVERIFY(QFile::exists(temporary.fileName()));

    SaveLeftoverSweep::run();

    QVERIFY(!QFile::exists(temporary.fileName()));
    QVERIFY(QFile::exists(document));
}

// TMPDIR naming a folder that does not exist leaves no temporary folder: the
// documents folder is then none, never one relative to where the program started.
void SaveLeftoverSweepTest::leavesTheStartFolderAloneWithoutATemporaryFolder()
{
    SweepFolders folders;
    QVERIFY(folders.temporary.isValid());
    // Overrides the TMPDIR set by SweepFolders, whose destructor still restores the caller's
    // value.
    qputenv("TMPDIR", QFile::encodeName(folders.temporary.filePath(u"missing"_s)));
    QVERIFY(!DocumentFile::folder());
    const QString started = QDir::currentPath();
    // Restores the working folder even when a QVERIFY below returns early.
    const auto back = qScopeGuard([&started] { QDir::setCurrent(started); });
    QVERIFY(QDir::setCurrent(folders.temporary.path()));
    // The file sits where a relative "kestrio-documents" would resolve from the new working
    // folder. Its survival shows the sweep did not treat that relative path as the documents
    // folder.
    const QString temporary = folders.temporary.filePath(u"kestrio-documents/SDS_4711.pdf.AbCdEf"_s);
    QVERIFY(QDir().mkpath(QFileInfo(temporary).absolutePath()));
    QVERIFY(makeFile(temporary));

    SaveLeftoverSweep::run();

    QVERIFY(QFile::exists(temporary));
}

KESTRIO_TEST_GUILESS_MAIN(SaveLeftoverSweepTest)
#include "tst_save_leftover_sweep.moc"
