/*
 * Holds the current links configuration and keeps it up to date. init reads the cache file or
 * falls back to the built-in default, schedules the first fetch, and starts the periodic timer.
 * Each successful fetch replaces m_current, rewrites the cache, and signals fetchFinished. The
 * fetch chain retries after each failure and stops at its first success, while periodic fetches
 * are not retried. Every coroutine holds a QPointer to itself and stops when the repository was
 * destroyed while it waited.
 */
#include "links/repository/link_repository.h"

#include "links/repository/default_link_collection.h"
#include "platform/async/start_detached.h"

#include <QDebug>
#include <QPointer>

namespace kestrio {

LinkRepository::LinkRepository(std::unique_ptr<LinkDataSource> web, std::unique_ptr<FileLinkDataSource> file,
                               Intervals intervals, QObject *parent)
    : QObject(parent)
    , m_web(std::move(web))
    , m_file(std::move(file))
    , m_intervals(intervals)
{
}

LinkRepository::~LinkRepository() = default;

QCoro::Task<> LinkRepository::init()
{
    QPointer<LinkRepository> self(this);
    // The repository may be destroyed while the read is pending. The QPointer check keeps the code
    // from touching its members afterwards.
    LinkCollectionResponse cached = co_await m_file->getLinks();
    if (!self)
        co_return;
    m_current = cached.success && cached.collection ? std::move(*cached.collection) : defaultLinkCollection();

    // The cache is adopted before the first fetch is even scheduled.
    ensureUpdatedLinks(m_intervals.firstFetch);

    // A repeated init does not create a second periodic timer.
    if (!m_periodic) {
        m_periodic = new QTimer(this);
        m_periodic->setTimerType(Qt::PreciseTimer);
        m_periodic->setInterval(m_intervals.periodic);
        connect(m_periodic, &QTimer::timeout, this,
                [this] { startDetached(runPeriodicFetch(), QStringLiteral("Hourly links fetch")); });
        m_periodic->start();
    }
}

QCoro::Task<LinkCollection> LinkRepository::getLinks()
{
    // A copy: QCoro moves a returned lvalue out, which would empty the member.
    if (m_current)
        co_return LinkCollection(*m_current);
    QPointer<LinkRepository> self(this);
    // Before init has finished, each call reads the cache file again. A missing or rejected cache
    // gives the built-in default, which is not stored.
    LinkCollectionResponse cached = co_await m_file->getLinks();
    if (!cached.success || !cached.collection)
        co_return defaultLinkCollection();
    // Start-up may have finished meanwhile; its collection, or a fetched one, wins.
    if (self && !m_current)
        m_current = *cached.collection;
    co_return std::move(*cached.collection);
}

QCoro::Task<bool> LinkRepository::updateLinks()
{
    QPointer<LinkRepository> self(this);
    LinkCollectionResponse fetched = co_await m_web->getLinks();
    if (!self)
        co_return false;
    // A failed fetch leaves m_current and the cache file as they were.
    if (!fetched.success || !fetched.collection) {
        Q_EMIT fetchFinished(false);
        co_return false;
    }
    m_current = *fetched.collection;
    // The cache write is blocking. Its failure does not change the fetch's outcome.
    m_file->writeLinks(*fetched.collection);
    Q_EMIT fetchFinished(true);
    co_return true;
}

void LinkRepository::ensureUpdatedLinks(std::chrono::milliseconds delay)
{
    // The peer sees the first fetch and the retries at the stated times.
    QTimer::singleShot(delay, Qt::PreciseTimer, this,
                       [this] { startDetached(runChainStep(), QStringLiteral("Links fetch chain")); });
}

QCoro::Task<> LinkRepository::runChainStep()
{
    QPointer<LinkRepository> self(this);
    const bool ok = co_await updateLinks();
    // A retry is scheduled only after a failure. The first success ends the chain, and the
    // periodic timer takes over.
    if (self && !ok)
        ensureUpdatedLinks(m_intervals.retry);
}

QCoro::Task<> LinkRepository::runPeriodicFetch()
{
    // A failed periodic fetch just waits for the next period.
    co_await updateLinks();
}

} // namespace kestrio
