#include "platform/files/writeback_pace.h"

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrio {

WritebackPace::WritebackPace(int fd, qint64 inFlight, qint64 flushEvery)
    : m_fd(fd)
    , m_inFlight(inFlight)
    , m_flushEvery(flushEvery)
{
}

void WritebackPace::written(qint64 end)
{
    if (m_fd < 0 || end <= m_started)
        return;
#if defined(Q_OS_LINUX)
    // A failure here is no failure of the write: the flush on commit reports
    // what the disk refused.
    ::sync_file_range(m_fd, m_started, end - m_started, SYNC_FILE_RANGE_WRITE);
    m_started = end;
    const qint64 settle = m_started - m_inFlight;
    if (settle > m_settled) {
        ::sync_file_range(m_fd, m_settled, settle - m_settled,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        m_settled = settle;
    }
    if (m_settled - m_flushed >= m_flushEvery) {
        ::fdatasync(m_fd);
        m_flushed = m_settled;
    }
#else
    m_started = end;
#endif
}

} // namespace kestrio
