/*
 * Tests the file helpers and URL openers: AppFolders for the data folder; WholeFile for reading,
 * replacing, keeping aside and removing whole files; SaveLeftovers for the temporaries that
 * cut-short QSaveFile saves leave; SafeFileName for names from outside; and the desktop and
 * recording openers. WholeFile::write, keepAside and remove return an optional string, and the
 * tests read an empty write or remove result as success. read returns a result that tells a
 * missing file from one that could not be read. The desktop opener is checked through
 * QDesktopServices handlers that send opened URLs to handleUrl, which records them in m_handled.
 */
#include "platform/files/app_folders.h"
#include "platform/files/desktop_url_opener.h"
#include "platform/files/recording_url_opener.h"
#include "platform/files/safe_file_name.h"
#include "platform/files/save_leftovers.h"
#include "platform/files/whole_file.h"
#include "support/registered_test.h"
#include "support/temp_app_folder.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

class FilesTest : public QObject {
    Q_OBJECT
public Q_SLOTS:
    // A public slot, so that QDesktopServices can call it by name for the schemes routed to this
    // object.
    void handleUrl(const QUrl &url) { m_handled.append(url); }

private Q_SLOTS:
    void appDataFolderIsCreated();
    void writeReplacesTheWholeFile();
    void failedWriteKeepsTheOldContent();
    void readTellsMissingFromUnreadable();
    void keepAsideMovesTheFileOutOfTheWay();
    void leftoversOfCutSavesAreRemoved();
    void safeFileName_data();
    void safeFileName();
    void urlChecks_data();
    void urlChecks();
    void desktopOpenerHandsOnOnlyWhatIsAllowed();
    void recordingOpenerRecords();

private:
    // Each URL QDesktopServices handed to handleUrl, in order.
    QList<QUrl> m_handled;
};

void FilesTest::appDataFolderIsCreated()
{
    // appDataFolder must point at the temporary folder; removing that folder first shows that the
    // call creates it again.
    TempAppFolder folder;
    QDir(folder.path()).removeRecursively();
    const std::optional<QString> path = AppFolders::appDataFolder();
    QVERIFY(path.has_value());
    QCOMPARE(*path, folder.path());
    QVERIFY(QFileInfo(*path).isDir());
    // appDataFile joins the name onto that same folder.
    QCOMPARE(AppFolders::appDataFile(u"userData.json"_s),
             std::optional<QString>(folder.filePath(u"userData.json"_s)));
    QVERIFY(!AppFolders::temporaryFolder().isEmpty());
}

void FilesTest::writeReplacesTheWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.json"_s);
    // A long content and then a short one: the read below shows that no tail of the first is left.
    QVERIFY(!WholeFile::write(path, "a much longer first content"));
    QVERIFY(!WholeFile::write(path, "{}"));
    QCOMPARE(WholeFile::read(path).data, std::optional<QByteArray>("{}"));
    // Hidden entries are listed too, so a temporary file left by the writes would show here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({u"data.json"_s}));
}

void FilesTest::failedWriteKeepsTheOldContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.json"_s);
    QVERIFY(!WholeFile::write(path, "old"));
    // Fails because the parent folder does not exist.
    QVERIFY(WholeFile::write(dir.filePath(u"missing/data.json"_s), "x").has_value());
    QVERIFY(WholeFile::write(dir.path(), "x").has_value()); // a folder is in the way
    // A folder that cannot take new files: the temporary file of QSaveFile fails.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // If a probe file can still be opened for writing, the permissions had no effect; they are
    // restored before skipping so that QTemporaryDir can remove the folder.
    if (QFileInfo(dir.path()).isWritable() && QFile(dir.filePath(u"probe"_s)).open(QIODevice::WriteOnly)) {
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("running with rights that ignore folder permissions");
    }
    const std::optional<QString> error = WholeFile::write(path, "new");
    // Restored before any check, since a failing QVERIFY returns at once and would leave a folder
    // that QTemporaryDir cannot empty.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(error.has_value());
    // The failed write left the old content in place.
    QCOMPARE(WholeFile::read(path).data, std::optional<QByteArray>("old"));
}

void FilesTest::readTellsMissingFromUnreadable()
{
    QTemporaryDir dir;
    const FileReadResult missing = WholeFile::read(dir.filePath(u"none.json"_s));
    QVERIFY(!missing.ok());
    QVERIFY(missing.missing);

    // A folder is not missing but cannot be read, and it comes with an error text.
    const FileReadResult folder = WholeFile::read(dir.path());
    QVERIFY(!folder.ok());
    QVERIFY(!folder.missing);
    QVERIFY(!folder.error.isEmpty());

    QVERIFY(!WholeFile::write(dir.filePath(u"empty"_s), QByteArray()));
    const FileReadResult empty = WholeFile::read(dir.filePath(u"empty"_s));
    // An empty file reads as ok with empty data: empty is not a failure.
    QVERIFY(empty.ok());
    QVERIFY(empty.data->isEmpty());
}

void FilesTest::keepAsideMovesTheFileOutOfTheWay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scanned_items.json"_s);
    // With no file there, keepAside returns no path.
    QVERIFY(!WholeFile::keepAside(path)); // nothing to keep
    QVERIFY(!WholeFile::write(path, "garbage 1"));
    const std::optional<QString> first = WholeFile::keepAside(path);
    QVERIFY(first.has_value());
    QVERIFY(!QFile::exists(path));
    // The copy is named after the file with .unreadable- and a suffix, in the same folder.
    QVERIFY(QFileInfo(*first).fileName().startsWith(u"scanned_items.json.unreadable-"_s));
    QCOMPARE(QFileInfo(*first).absolutePath(), QFileInfo(path).absolutePath());
    QCOMPARE(WholeFile::read(*first).data, std::optional<QByteArray>("garbage 1"));

    // Only the latest copy is kept: files that keep failing do not pile up.
    QVERIFY(!WholeFile::write(dir.filePath(u"other.json.unreadable-20240101-000000"_s), "not ours"));
    for (const QByteArray &content : {"garbage 2"_ba, "garbage 3"_ba}) {
        QVERIFY(!WholeFile::write(path, content));
        const std::optional<QString> next = WholeFile::keepAside(path);
        QVERIFY(next.has_value());
        QCOMPARE(WholeFile::read(*next).data, std::optional<QByteArray>(content));
        // After each keepAside the only match is the new copy: the file and the older copy are
        // gone.
        QCOMPARE(QDir(dir.path()).entryList({u"scanned_items.json*"_s}, QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(*next).fileName()});
    }
    // Another file's copy is not touched.
    const QString other = dir.filePath(u"other.json.unreadable-20240101-000000"_s);
    QCOMPARE(WholeFile::read(other).data, std::optional<QByteArray>("not ours"));
    // The second remove finds nothing and still reports no error.
    QVERIFY(!WholeFile::remove(other));
    QVERIFY(!WholeFile::remove(other));
    QVERIFY(!QFile::exists(other));
}

// A save cut short leaves QSaveFile's temporary: the file's name, a dot and six
// letters.
void FilesTest::leftoversOfCutSavesAreRemoved()
{
    QTemporaryDir dir;
    // These must stay: five or seven letters, a digit among six, no dot before them, a name not in
    // the own list, or the kept-aside copy.
    const QStringList kept{u"userData.json"_s,
                           u"userData.json.unreadable-20240305-140709"_s,
                           u"userData.json.AbCdE"_s,
                           u"userData.json.AbCdEfG"_s,
                           u"userData.json.AbC1Ef"_s,
                           u"userData.jsonAbCdEf"_s,
                           u"link_collection.json"_s,
                           u"notes.txt.QwErTy"_s,
                           u"notes.txt"_s};
    // Each is an own name, a dot and exactly six letters.
    const QStringList leftovers{u"userData.json.AbCdEf"_s, u"userData.json.zzzzzz"_s,
                                u"scanned_items.json.QwErTy"_s};
    for (const QString &name : kept + leftovers)
        QVERIFY(!WholeFile::write(dir.filePath(name), "x"));
    // A folder that matches the pattern is not removed: only files are.
    QVERIFY(QDir(dir.path()).mkdir(u"link_collection.json.FolDer"_s));

    const QStringList own{u"userData.json"_s, u"scanned_items.json"_s, u"link_collection.json"_s};
    // The names come back in no fixed order, hence the sorting.
    QStringList removed = SaveLeftovers::remove(dir.path(), own);
    removed.sort();
    QStringList expected = leftovers;
    expected.sort();
    QCOMPARE(removed, expected);
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    expected = kept + QStringList{u"link_collection.json.FolDer"_s};
    expected.sort();
    QCOMPARE(left, expected);

    // A folder that is not there yet has nothing to clean.
    QVERIFY(SaveLeftovers::remove(dir.filePath(u"missing"_s), own).isEmpty());

    // QSaveFile names its temporary as QTemporaryFile names one from a plain file
    // name (on Linux it may have no name at all until it is committed).
    QTemporaryFile temporary(dir.filePath(u"userData.json"_s));
    // Kept on disk after the object goes, so there is a real leftover to find.
    temporary.setAutoRemove(false);
    QVERIFY(temporary.open());
    temporary.close();
    // The temporary made from the file's name is found and removed, and the file it was named
    // after stays.
    QCOMPARE(SaveLeftovers::remove(dir.path(), own), QStringList{QFileInfo(temporary.fileName()).fileName()});
    QVERIFY(QFile::exists(dir.filePath(u"userData.json"_s)));
}

void FilesTest::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"SDS_4711.pdf"_s << u"SDS_4711.pdf"_s;
    QTest::newRow("path") << u"/docs/2024/COA 12.pdf"_s << u"COA 12.pdf"_s;
    // Path parts and leading dots are dropped: ../../.bashrc becomes bashrc.
    QTest::newRow("climbing out") << u"../../.bashrc"_s << u"bashrc"_s;
    QTest::newRow("windows path") << u"C:\\Windows\\system32\\x.dll"_s << u"x.dll"_s;
    QTest::newRow("reserved characters") << u"a<b>c:d\"e|f?g*h"_s << u"a_b_c_d_e_f_g_h"_s;
    QTest::newRow("control characters") << u"a\nb\tc"_s << u"a_b_c"_s;
    // A name with nothing left after cleaning becomes file.
    QTest::newRow("only dots") << u".."_s << u"file"_s;
    QTest::newRow("empty") << QString() << u"file"_s;
    QTest::newRow("trailing slash") << u"docs/"_s << u"file"_s;
    QTest::newRow("trailing dots and spaces") << u"name. . "_s << u"name"_s;
    // Windows device names get a leading underscore, with or without an extension and in any
    // letter case; CONSOLE only starts with one and is left as it is.
    QTest::newRow("device name") << u"CON.pdf"_s << u"_CON.pdf"_s;
    QTest::newRow("numbered device") << u"lpt1"_s << u"_lpt1"_s;
    QTest::newRow("not a device") << u"CONSOLE.pdf"_s << u"CONSOLE.pdf"_s;
    // U+202E reverses the text shown after it, and it is replaced like a control character.
    QTest::newRow("right-to-left override") << u"fdp.\u202Eexe"_s << u"fdp._exe"_s;
    // 304 characters are cut to maxLength: the x's are shortened and .pdf is kept.
    QTest::newRow("long") << QString(300, u'x') + u".pdf"_s
                          << QString(SafeFileName::maxLength - 4, u'x') + u".pdf"_s;
}

void FilesTest::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SafeFileName::from(name), expected);
}

void FilesTest::urlChecks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("web");
    // Only http and https with a host are web URLs, in any letter case.
    QTest::newRow("https") << u"https://www.example.com/legal?lang=de"_s << true;
    QTest::newRow("http") << u"http://example.com"_s << true;
    QTest::newRow("upper-case scheme") << u"HTTPS://example.com"_s << true;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    QTest::newRow("mailto") << u"mailto:a@example.com"_s << false;
    // The scheme is a web scheme but there is no host.
    QTest::newRow("no host") << u"https:///path"_s << false;
    QTest::newRow("relative") << u"/path/only"_s << false;
    QTest::newRow("custom scheme") << u"ms-settings:privacy"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void FilesTest::urlChecks()
{
    QFETCH(QString, url);
    QFETCH(bool, web);
    QCOMPARE(UrlOpener::isWebUrl(QUrl(url)), web);
}

void FilesTest::desktopOpenerHandsOnOnlyWhatIsAllowed()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"doc.pdf"_s);
    QVERIFY(!WholeFile::write(pdf, "%PDF"));
    // These handlers send opened URLs to handleUrl, so nothing reaches the desktop, and a refused
    // URL would show up in m_handled if it were handed on.
    for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handleUrl");

    DesktopUrlOpener opener;
    QVERIFY(opener.openUrl(QUrl(u"https://example.com/a"_s)));
    // Refused URLs return false and never reach a handler, as the final compare shows.
    QVERIFY(!opener.openUrl(QUrl(u"javascript:alert(1)"_s)));
    QVERIFY(!opener.openUrl(QUrl(u"file:///etc/passwd"_s)));
    // An existing file goes out as a file URL and reaches the file handler, though openUrl refused
    // a file URL above.
    QVERIFY(opener.openFile(pdf));
    QVERIFY(!opener.openFile(dir.filePath(u"missing.pdf"_s)));
    QVERIFY(!opener.openFile(dir.path()));
    // A relative path is refused even though it names a PDF.
    QVERIFY(!opener.openFile(u"relative.pdf"_s));

    // Unset before the compare, so a failing QCOMPARE leaves no handler pointing at this object.
    for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QCOMPARE(m_handled, QList<QUrl>({QUrl(u"https://example.com/a"_s), QUrl::fromLocalFile(pdf)}));
}

void FilesTest::recordingOpenerRecords()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"doc.pdf"_s);
    QVERIFY(!WholeFile::write(pdf, "%PDF"));
    RecordingUrlOpener opener;
    QVERIFY(opener.openUrl(QUrl(u"https://example.com"_s)));
    // ftp is not a web URL and is refused.
    QVERIFY(!opener.openUrl(QUrl(u"ftp://example.com"_s)));
    QVERIFY(opener.openFile(pdf));
    // With succeeds false, even a web URL fails.
    opener.succeeds = false;
    QVERIFY(!opener.openUrl(QUrl(u"https://example.org"_s)));
    QCOMPARE(opener.urls.size(), 2);
    QCOMPARE(opener.files, QStringList({pdf}));
}

// Uses the main without the guiless variant, while QDesktopServices belongs to Qt GUI.
KESTRIO_TEST_MAIN(FilesTest)
#include "tst_files.moc"
