#include "api/strategies/demo/demo_strategy.h"
#include "api/strategies/live/document_file.h"
#include "api/strategies/live/document_save.h"
#include "api/strategies/live/live_strategy.h"
#include "common/user_notifications_handler.h"
#include "platform/files/recording_url_opener.h"
#include "product_information/document_downloads.h"
#include "product_information/service/show_pdf.h"
#include "support/fake_backend.h"
#include "support/registered_test.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace kestrio;
using namespace kestrio::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How a document reaches its file.
enum class SavingRoad { liveStraight, liveThroughBackend, demoStraight };

// Each save waits on its worker, once its file is open, until the test lets it go.
struct HeldSaves {
    std::atomic<QThread *> worker{nullptr};
    QSemaphore released;
};

QByteArray savedFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

Q_DECLARE_METATYPE(SavingRoad)

class TestDocumentSaving : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void savesOffTheUiThread_data() { addRoads(); }
    void savesOffTheUiThread();
    void quitAbandonsTheSave_data() { addRoads(); }
    void quitAbandonsTheSave();

private:
    static void addRoads();
    // Starts showing the document of the road, with a save that waits on its worker.
    QCoro::Task<> showHeld(SavingRoad road);
    [[nodiscard]] QString target() const
    {
        return QDir(DocumentFile::folder().value()).filePath(u"sheet.pdf"_s);
    }
    [[nodiscard]] QStringList documentFiles() const
    {
        return QDir(DocumentFile::folder().value()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // The documents folder lies in a temporary folder of this run.
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_tempBefore;
    std::unique_ptr<FakeBackend> m_backend;
    std::shared_ptr<ApiStrategy> m_strategy;
    std::shared_ptr<RecordingUrlOpener> m_opener;
    std::shared_ptr<UserNotificationsHandler> m_notifications;
    QObject m_view;
    std::shared_ptr<HeldSaves> m_held;
};

void TestDocumentSaving::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_tempBefore = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
    QCOMPARE(QDir::tempPath(), QDir(m_temp->path()).canonicalPath());
}

void TestDocumentSaving::cleanupTestCase()
{
    if (m_tempBefore.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tempBefore);
    m_temp.reset();
}

void TestDocumentSaving::init()
{
    QDir(DocumentFile::folder().value()).removeRecursively();
    m_backend = std::make_unique<FakeBackend>();
    QVERIFY(m_backend->start());
    serveDownloadedPdf(*m_backend);
    m_opener = std::make_shared<RecordingUrlOpener>();
    m_notifications = std::make_shared<UserNotificationsHandler>();
    m_held = std::make_shared<HeldSaves>();
    DocumentSave::setWritingSeam([held = m_held] {
        held->worker = QThread::currentThread();
        // Bounded, so that a save on the test's own thread ends the test instead of hanging it.
        held->released.tryAcquire(1, 30000);
    });
}

void TestDocumentSaving::cleanup()
{
    if (m_held)
        m_held->released.release(100);
    DocumentSave::setWritingSeam({});
    m_strategy.reset();
    m_backend.reset();
}

void TestDocumentSaving::addRoads()
{
    QTest::addColumn<SavingRoad>("road");
    QTest::newRow("live, straight from its address") << SavingRoad::liveStraight;
    QTest::newRow("live, through the backend") << SavingRoad::liveThroughBackend;
    QTest::newRow("demonstration, straight from its address") << SavingRoad::demoStraight;
}

QCoro::Task<> TestDocumentSaving::showHeld(SavingRoad road)
{
    QString reference = m_backend->url(QString::fromLatin1(sheetPath)).toString();
    if (road == SavingRoad::demoStraight) {
        m_strategy =
            std::make_shared<DemoStrategy>(DemoStrategy::DemoLogin{u"a@demo.example"_s, u"1"_s},
                                           DemoStrategy::DemoLogin{u"b@demo.example"_s, u"2"_s}, 0ms);
    } else {
        m_strategy = std::make_shared<LiveStrategy>(liveOptionsFor(*m_backend));
        if (road == SavingRoad::liveThroughBackend)
            reference = u"sheet"_s;
    }
    return showPdf(&m_view, {std::make_shared<StrategyDownloads>(m_strategy), m_opener, m_notifications}, {},
                   reference);
}

// The UI thread goes on handling its events while the save is under way on
// a worker, and the document opens once it is saved.
void TestDocumentSaving::savesOffTheUiThread()
{
    QFETCH(SavingRoad, road);
    QCoro::Task<> showing = showHeld(road);
    QTRY_VERIFY(m_held->worker != nullptr);
    QVERIFY(m_held->worker != QThread::currentThread());

    bool ticked = false;
    QTimer::singleShot(1ms, this, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(!showing.isReady());
    QVERIFY(m_opener->files.isEmpty());

    m_held->released.release();
    QCoro::waitFor(std::move(showing));
    QCOMPARE(m_opener->files, QStringList{target()});
    QVERIFY(savedFileBytes(target()) == downloadedPdf());
    QCOMPARE(documentFiles(), QStringList{u"sheet.pdf"_s});
}

// The application waits for its workers before it ends: a quit while the
// document is being saved abandons the save. The earlier file stays as it
// was, nothing half written is left, and nothing opens.
void TestDocumentSaving::quitAbandonsTheSave()
{
    QFETCH(SavingRoad, road);
    QVERIFY(QDir().mkpath(DocumentFile::folder().value()));
    {
        QFile earlier(target());
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 earlier\n%%EOF\n");
    }
    QCoro::Task<> showing = showHeld(road);
    QTRY_VERIFY(m_held->worker != nullptr);

    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    m_held->released.release();
    QCoro::waitFor(std::move(showing));

    QVERIFY(m_opener->files.isEmpty());
    QCOMPARE(savedFileBytes(target()), QByteArray("%PDF-1.4 earlier\n%%EOF\n"));
    QCOMPARE(documentFiles(), QStringList{u"sheet.pdf"_s});
}

KESTRIO_TEST_GUILESS_MAIN(TestDocumentSaving)
#include "tst_document_saving.moc"
