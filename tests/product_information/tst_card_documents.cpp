/*
 * Drives the product page end to end and checks what a click on its first document button does. A
 * fake repository API is answered step by step until the product carries a safety data sheet
 * reference, and a LiveStrategy then fetches the sheet from a loopback FakeBackend. Each of six
 * rows pairs a road with a disk state. It then checks one of two outcomes: the recording opener
 * got the saved file holding the whole PDF, or the user was told the expected message exactly once
 * and no file was left behind. TMPDIR and the current directory are redirected for each row and
 * restored afterwards.
 */
#include "api/strategies/live/live_strategy.h"
#include "common/user_notifications_handler.h"
#include "l10n/s.h"
#include "platform/files/recording_url_opener.h"
#include "platform/state/provider_container.h"
#include "product_information/document_downloads.h"
#include "product_information/model/full_info_product.h"
#include "product_information/product_page_repository.h"
#include "product_information/provider/provider.h"
#include "product_information/widgets/pdf_button.h"
#include "product_information/widgets/product_information_card.h"
#include "product_information/widgets/product_information_page.h"
#include "product_information/widgets/stateful_product_information_card.h"
#include "support/program_theme.h"
#include "support/registered_test.h"
#include "theme/application_fonts.h"
#include "widgets/foundation/animation_settings.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;

namespace {

// straight passes the sheet's full URL as the reference; throughBackend passes the bare reference
// "sheet", which serveDownloadedPdf answers at the backend's document path.
enum class DocumentRoad { straight, throughBackend };
// room leaves saving alone; full caps file size at 8 KiB against a PDF of about 200 KB;
// noTemporaryFolder points TMPDIR at a folder that does not exist, just before the click.
enum class Disk { room, full, noTemporaryFolder };

// Files larger than the limit cannot be written while it holds, as on a full
// disk: a write past it fails (the signal it would raise is ignored).
class FileSizeLimit {
public:
    // Lowers only the soft limit (rlim_cur) and keeps the hard limit, so the destructor can raise
    // the soft limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // SIGXFSZ is ignored before the limit takes effect; with its default action, an oversized
        // write would end the test process instead of failing with an error.
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and the handler second, the reverse of the constructor, so no write
    // in between meets the limit with the default signal action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    // Not copyable, because a copy would restore the same saved limit and handler a second time.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
};

} // namespace

// Registers the enums so they can be data columns read back with QFETCH.
Q_DECLARE_METATYPE(DocumentRoad)
Q_DECLARE_METATYPE(Disk)

// A document button of the product card, pressed as a user presses it, with
// the live strategy on a loopback backend: what opens and what the user is told.
class TestCardDocuments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void documentButtonTellsWhatHappened_data();
    void documentButtonTellsWhatHappened();

private:
    // Holds one subfolder per data row; each row's TMPDIR points into it.
    QTemporaryDir m_temp;
    QByteArray m_tempBefore;
};

void TestCardDocuments::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AnimationSettings::setEnabled(false);
    registerApplicationFonts();
    test::applyProgramTheme();
    QVERIFY(m_temp.isValid());
    // qgetenv gives a null array when TMPDIR is unset, which cleanupTestCase uses to unset it
    // again rather than set it to empty.
    m_tempBefore = qgetenv("TMPDIR");
}

void TestCardDocuments::cleanupTestCase()
{
    if (m_tempBefore.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tempBefore);
}

void TestCardDocuments::documentButtonTellsWhatHappened_data()
{
    QTest::addColumn<DocumentRoad>("road");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<QString>("message"); // empty: the document opens
    const QString cannotOpen = u"Unable to open PDF."_s;
    // Two roads times three disk states make six rows, and each row name later becomes a folder
    // name.
    for (const auto &[road, name] : {std::pair(DocumentRoad::straight, "straight from its address"),
                                     std::pair(DocumentRoad::throughBackend, "through the backend")}) {
        QTest::addRow("%s, room on the disk", name) << road << Disk::room << QString();
        // The document arrives whole but cannot be written: nothing is wrong with the connection.
        QTest::addRow("%s, full disk", name) << road << Disk::full << cannotOpen;
        QTest::addRow("%s, TMPDIR names a missing folder", name)
            << road << Disk::noTemporaryFolder << cannotOpen;
    }
}

void TestCardDocuments::documentButtonTellsWhatHappened()
{
    QFETCH(DocumentRoad, road);
    QFETCH(Disk, disk);
    QFETCH(QString, message);
    // A data tag such as "straight from its address, full disk" becomes the folder
    // "straight_from_its_address,_full_disk", so no two rows share files.
    const QString temporary =
        m_temp.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    // started is the current directory during the click, so anything written by a relative path
    // would land there and fail the final emptiness check.
    const QString started = QDir(temporary).filePath(u"started"_s);
    QVERIFY(QDir().mkpath(temporary) && QDir().mkpath(started));
    qputenv("TMPDIR", QFile::encodeName(temporary));

    FakeBackend backend;
    QVERIFY(backend.start());
    serveDownloadedPdf(backend);
    const QString reference =
        road == DocumentRoad::straight ? backend.url(QString::fromLatin1(sheetPath)).toString() : u"sheet"_s;

    auto opener = std::make_shared<RecordingUrlOpener>();
    auto notifications = std::make_shared<UserNotificationsHandler>();
    QObject listener;
    QStringList told;
    const StreamSubscription subscription = notifications->userNotificationStream().subscribe(
        &listener, [&told](const UserNotification &n) { told.append(n.message); });
    ProviderContainer container;
    const ProductPageRepository page(container);
    container.overrideWithValue(pdfDownloadServiceProvider,
                                std::shared_ptr<PdfDownloadService>(std::make_shared<StrategyDownloads>(
                                    std::make_shared<LiveStrategy>(liveOptionsFor(backend)))));
    container.overrideWithValue(documentOpenerProvider, std::shared_ptr<UrlOpener>(opener));
    container.overrideWithValue(userNotificationsHandlerProvider, notifications);

    // Subscribing starts the repository's loading. The fake API then waits for the test to answer
    // each call: deliveries first, then the document batch.
    const auto products = page.repository->allStream();
    QTRY_VERIFY(!page.api->deliveryCalls.isEmpty());
    page.api->answerDeliveries(DeliveryResult::ok(DeliveryData{{pageCylinder()}}));
    QTRY_COMPARE(page.api->batchCalls.size(), 1);
    // Answers with the first identifier the batch asked for, so the safety data sheet attaches to
    // the one cylinder and carries this row's reference.
    page.api->answerBatch(QelvoDocsBatchResult::ok({QelvoDocsDataWithIdentifier{
        page.api->batchCalls.first().identifiers.first(), sdsDocs(u"Safety data sheet"_s, reference)}}));
    QTRY_VERIFY(products->value() && products->value()->size() == 1
                && products->value()->first().safetyDataSheetUrl() == reference);

    ProductInformationPage shown(container, fullProductToFullInfoProduct(products->value()->first()));
    shown.resize(400, 600);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QPointer<ProductInformationCard> card;
    // The card is polled for after the window shows; QPointer becomes null if the card is deleted,
    // rather than dangling.
    QTRY_VERIFY((card = shown.findChild<ProductInformationCard *>()));
    PdfButton *sheet = card->documentButtons().at(0);
    // Waits for the button to become enabled before clicking it.
    QTRY_VERIFY(sheet->isEnabled());

    // TMPDIR is switched to the missing folder only here, so everything before the click still
    // runs with the row's real folder.
    if (disk == Disk::noTemporaryFolder)
        qputenv("TMPDIR", QFile::encodeName(QDir(temporary).filePath(u"missing"_s)));
    const QString startedBefore = QDir::currentPath();
    // The guard puts the current directory back even when a QVERIFY below returns early.
    const auto back = qScopeGuard([&startedBefore] { QDir::setCurrent(startedBefore); });
    QVERIFY(QDir::setCurrent(started));
    std::unique_ptr<FileSizeLimit> limit;
    // 8 * 1024 = 8192 bytes, far below the roughly 200000-byte PDF, so writing the saved file
    // fails partway.
    if (disk == Disk::full)
        limit = std::make_unique<FileSizeLimit>(8 * 1024);

    QTest::mouseClick(sheet, Qt::LeftButton);

    // The expected location of the saved document is the kestrio-documents folder under the row's
    // TMPDIR folder.
    const QString saved = QDir(temporary).filePath(u"kestrio-documents/sheet.pdf"_s);
    if (message.isEmpty()) {
        QTRY_COMPARE(opener->files, QStringList{saved});
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == downloadedPdf());
    } else {
        QTRY_COMPARE(told, QStringList{message});
        QVERIFY(opener->files.isEmpty());
        QVERIFY(!QFile::exists(saved));
        // A failed save must also leave no partial or hidden file in the documents folder.
        QVERIFY(QDir(QFileInfo(saved).absolutePath()).isEmpty(QDir::Files | QDir::Hidden | QDir::System));
    }
    // Lifts the file size limit before the remaining checks and before the next row.
    limit.reset();
    // Nothing is ever written where the program was started.
    QVERIFY(QDir(started).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // Lets late notifications arrive, so the comparison below catches a message told twice or told
    // after a success.
    QCoreApplication::processEvents();
    QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList{message});
    // The card must leave its downloading state after a failure as well as after a success.
    QVERIFY(!shown.findChild<StatefulProductInformationCard *>()->isDownloading());
}

KESTRIO_TEST_MAIN(TestCardDocuments)
#include "tst_card_documents.moc"
