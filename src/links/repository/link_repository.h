#pragma once

#include "links/repository/file_link_data_source.h"
#include "links/repository/link_data_source.h"
#include "links/repository/link_refresh_intervals.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace kestrio {

// Keeps the links configuration current: the cache file at start, then a fetch shortly
// after, retried until it succeeds, and one fetch every hour.
class LinkRepository : public QObject {
    Q_OBJECT

public:
    using Intervals = LinkRefreshIntervals;

    LinkRepository(std::unique_ptr<LinkDataSource> web, std::unique_ptr<FileLinkDataSource> file,
                   Intervals intervals = Intervals(), QObject *parent = nullptr);
    ~LinkRepository() override;

    // Reads the cache file (or takes the built-in default), then starts the fetch chain
    // and the hourly timer.
    QCoro::Task<> init();

    // The collection to use now: never none.
    QCoro::Task<LinkCollection> getLinks();

    // One fetch; true when a configuration was fetched and adopted.
    QCoro::Task<bool> updateLinks();

    // None until the start-up read has finished.
    [[nodiscard]] const std::optional<LinkCollection> &current() const { return m_current; }
    [[nodiscard]] const Intervals &intervals() const { return m_intervals; }
    [[nodiscard]] FileLinkDataSource &fileSource() const { return *m_file; }

Q_SIGNALS:
    // After every fetch, with its outcome.
    void fetchFinished(bool success);

private:
    void ensureUpdatedLinks(std::chrono::milliseconds delay);
    QCoro::Task<> runChainStep();
    QCoro::Task<> runPeriodicFetch();

    std::unique_ptr<LinkDataSource> m_web;
    std::unique_ptr<FileLinkDataSource> m_file;
    Intervals m_intervals;
    std::optional<LinkCollection> m_current;
    QTimer *m_periodic = nullptr;
};

} // namespace kestrio
