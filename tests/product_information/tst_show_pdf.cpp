/*
 * Tests pdfFilePathFor and showPdf: how a document reference becomes a file path directly inside
 * DocumentFile::folder(), and how showing a PDF downloads it, hands the file to the URL opener and
 * posts a notification on failure. PdfFixture passes a FakePdfDownloadService, a
 * RecordingUrlOpener and a UserNotificationsHandler to showPdf, and records each flag change and
 * each notification message. Gate lets a test hold a download open so it can delete the view
 * context before the download ends.
 */
#include "api/strategies/live/document_file.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/files/recording_url_opener.h"
#include "product_information/service/pdf_download_service.h"
#include "product_information/service/show_pdf.h"
#include "support/registered_test.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace kestrio;

// A download that waits until the test lets it go.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // Emitted by the test to let a download held in FakePdfDownloadService continue.
    void released();
};

namespace {

// Answers every download with the set result after the test lets it go;
// a success writes the file as the real download does.
class FakePdfDownloadService : public PdfDownloadService {
public:
    // The base gets nullptr; every download goes through the override below, which never calls the
    // base.
    FakePdfDownloadService()
        : PdfDownloadService(nullptr)
    {
    }

    QCoro::Task<PdfDownloadResult> downloadPdf(QString url, QString filePath) override
    {
        // Recorded before any waiting, so a test can count calls even while the download is still
        // held.
        calls.append({url, filePath});
        // With a gate set, the coroutine suspends here until Gate::released fires;
        // goneViewHearsNothing uses this to delete the context mid-download.
        if (holdUntil)
            co_await qCoro(holdUntil, &Gate::released);
        // A failure set up by the test is reported as a network error, so the caller takes its
        // download-failed path.
        if (!succeeds)
            co_return PdfDownloadResult::failure(ApiErrorType::network);
        QFile file(filePath);
        // If the target cannot be opened for writing, the result is an unknown error rather than
        // the network failure above.
        if (!file.open(QIODevice::WriteOnly))
            co_return PdfDownloadResult::failure(ApiErrorType::unknown);
        // Writes a minimal PDF header so the opener receives a file that exists at the returned
        // path.
        file.write("%PDF-1.4\n");
        file.close();
        co_return PdfDownloadResult::ok(filePath);
    }

    // One (url, filePath) pair per call, in call order; tests compare first with the reference and
    // second with what the opener received.
    QList<QPair<QString, QString>> calls;
    // Cleared by a test to make every download fail.
    bool succeeds = true;
    // When set, each download waits for this gate's released signal before answering.
    Gate *holdUntil = nullptr;
};

// Owns the collaborators for showPdf calls; view is the default context and also the context of
// the notification subscription.
struct PdfFixture {
    std::shared_ptr<FakePdfDownloadService> downloads = std::make_shared<FakePdfDownloadService>();
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<UserNotificationsHandler> notifications = std::make_shared<UserNotificationsHandler>();
    QObject view;
    QStringList messages;
    QList<bool> flags;
    StreamSubscription subscription;

    PdfFixture()
    {
        // Appends each posted notification's message, in order, for the tests to compare.
        subscription = notifications->userNotificationStream().subscribe(
            &view, [this](const UserNotification &n) { messages.append(n.message); });
    }

    // Returns showPdf's task without awaiting it; a given context replaces view, so a test can
    // delete it mid-call, and each flag change is appended to flags.
    QCoro::Task<> show(std::optional<QString> reference, QObject *context = nullptr)
    {
        // The context is wrapped in a QPointer, which becomes null once the object is deleted;
        // goneViewHearsNothing expects showPdf to stay silent in that case.
        return showPdf(
            QPointer<QObject>(context ? context : &view), {downloads, opener, notifications},
            [this](bool on) { flags.append(on); }, std::move(reference));
    }
};

} // namespace

class TestShowPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode switches QStandardPaths to test locations before any path is computed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Expected names: the last path segment, with query and fragment removed and .pdf appended
    // unless it already ends in lowercase .pdf. For example, sheet.PDF becomes sheet.PDF.pdf, and
    // a trailing slash leaves an empty segment, giving just .pdf.
    void fileNameFromReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");
        QTest::newRow("last segment")
            << QStringLiteral("https://docs.example/a/sheet") << QStringLiteral("sheet.pdf");
        QTest::newRow("ending kept") << QStringLiteral("https://docs.example/a/sheet.pdf")
                                     << QStringLiteral("sheet.pdf");
        QTest::newRow("capitals are no ending")
            << QStringLiteral("https://docs.example/a/sheet.PDF") << QStringLiteral("sheet.PDF.pdf");
        QTest::newRow("query and fragment dropped")
            << QStringLiteral("https://docs.example/a/sds.pdf?v=2#p3") << QStringLiteral("sds.pdf");
        QTest::newRow("trailing slash")
            << QStringLiteral("https://docs.example/a/") << QStringLiteral(".pdf");
        QTest::newRow("backend reference") << QStringLiteral("DOC_4711") << QStringLiteral("DOC_4711.pdf");
        QTest::newRow("backend path")
            << QStringLiteral("/docs/2024/DOC_4711") << QStringLiteral("DOC_4711.pdf");
    }

    // Every reference here must map to a path, and that path's folder must match
    // DocumentFile::folder() once both are made absolute.
    void fileNameFromReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        const std::optional<QString> target = pdfFilePathFor(reference);
        QVERIFY(target);
        const QFileInfo path(*target);
        QCOMPARE(path.fileName(), name);
        QCOMPARE(path.absolutePath(), QFileInfo(DocumentFile::folder().value()).absoluteFilePath());
    }

    // References that try to leave the folder through encoded or backslash separators, a drive
    // letter, a bare dot-dot, or a reserved device name.
    void outsideNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::newRow("encoded climb") << QStringLiteral("https://docs.example/a/..%2F..%2Fetc%2Fpasswd");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\Windows\\win.ini");
        QTest::newRow("drive letter") << QStringLiteral("C:\\Users\\x\\evil");
        QTest::newRow("only dots") << QStringLiteral("..");
        QTest::newRow("device name") << QStringLiteral("https://docs.example/CON");
    }

    // Such references still yield a path directly inside the folder, with a name that has no
    // separator, colon or dot-dot, ends in .pdf and does not start with CON.
    void outsideNamesStayInTheFolder()
    {
        QFETCH(QString, reference);
        const std::optional<QString> target = pdfFilePathFor(reference);
        QVERIFY(target);
        const QString path = *target;
        const QString name = QFileInfo(path).fileName();
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QFileInfo(DocumentFile::folder().value()).absoluteFilePath());
        QVERIFY2(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':')
                     && !name.contains(u".."),
                 qPrintable(name));
        QVERIFY(name.endsWith(u".pdf"));
        QVERIFY(!name.startsWith(u"CON."));
    }

    // Both a missing and an empty reference end without a download and without calling the flag
    // callback.
    void missingReferenceDoesNothing()
    {
        PdfFixture f;
        QCoro::waitFor(f.show(std::nullopt));
        QCoro::waitFor(f.show(QString()));
        QVERIFY(f.downloads->calls.isEmpty());
        QVERIFY(f.flags.isEmpty());
    }

    // Success case: one download for the exact reference, the opener receives the path the
    // download was given, and the flag goes true then false.
    void downloadedDocumentOpens()
    {
        PdfFixture f;
        const QString reference = QStringLiteral("https://docs.example/sds/oxygen");
        QCoro::waitFor(f.show(reference));
        QCOMPARE(f.downloads->calls.size(), 1);
        QCOMPARE(f.downloads->calls.at(0).first, reference);
        QCOMPARE(f.opener->files, QStringList{f.downloads->calls.at(0).second});
        QCOMPARE(f.flags, (QList<bool>{true, false}));
        // Lets any queued notification arrive before checking that none was posted.
        QCoreApplication::processEvents();
        QVERIFY(f.messages.isEmpty());
    }

    // downloads and opens set whether the fake download and the opener succeed; downloadCalls is
    // the expected number of downloads, and message is the single notification expected.
    void failuresPostTheirOwnText_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("downloadCalls");
        QTest::addColumn<QString>("message");
        const QString argon = QStringLiteral("https://docs.example/pds/argon.pdf");
        // The download fails, so the opener is never reached, even though it would succeed.
        QTest::newRow("download fails") << argon << false << true << 1 << S::couldNotDownloadPdf();
        // The download succeeds but the opener refuses it; the opener still records the file.
        QTest::newRow("no program opens it")
            << argon << true << false << 1 << QStringLiteral("Unable to open PDF.");
        // A lone surrogate cannot become a file name: no file, so nothing to open.
        QTest::newRow("no safe file name") << (QStringLiteral("DOC_") + QChar(0xD800)) << true << true << 0
                                           << QStringLiteral("Unable to open PDF.");
    }

    void failuresPostTheirOwnText()
    {
        QFETCH(QString, reference);
        QFETCH(bool, downloads);
        QFETCH(bool, opens);
        QFETCH(int, downloadCalls);
        QFETCH(QString, message);
        PdfFixture f;
        f.downloads->succeeds = downloads;
        f.opener->succeeds = opens;
        QCoro::waitFor(f.show(reference));
        // Waits for the notification to arrive asynchronously; exactly one message is expected.
        QTRY_COMPARE(f.messages, QStringList{message});
        // Even on failure the flag is switched on and then off again.
        QCOMPARE(f.flags, (QList<bool>{true, false}));
        QCOMPARE(f.downloads->calls.size(), downloadCalls);
        // The opener sees a file only when a download ran and succeeded.
        QCOMPARE(f.opener->files.size(), downloads && downloadCalls > 0 ? 1 : 0);
    }

    // If the context object is deleted while the download is held, showPdf ends without switching
    // the flag off and without posting its failure message.
    void goneViewHearsNothing()
    {
        PdfFixture f;
        f.downloads->succeeds = false;
        Gate release;
        f.downloads->holdUntil = &release;
        // Allocated on the heap so the test can delete it while showPdf is still waiting.
        auto *card = new QObject;
        auto task = f.show(QStringLiteral("DOC_1"), card);
        // The flag goes on synchronously, before the held download resumes.
        QCOMPARE(f.flags, QList<bool>{true});
        delete card;
        // The download resumes only after the card is gone, and then fails.
        Q_EMIT release.released();
        QCoro::waitFor(std::move(task));
        QCoreApplication::processEvents();
        // Only the initial true is recorded; no false follows for the deleted context.
        QCOMPARE(f.flags, QList<bool>{true});
        QVERIFY(f.messages.isEmpty());
    }
};

KESTRIO_TEST_GUILESS_MAIN(TestShowPdf)
#include "tst_show_pdf.moc"
