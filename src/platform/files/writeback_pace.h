#pragma once

#include <QtGlobal>

namespace kestrio {

// Keeps what is written to a large file flowing to the disk while it is being
// written, instead of leaving it all to the flush that commits the file: the
// disk works from the first piece on, and a writer that stops between pieces
// waits for at most two pieces in flight. Every so often what has reached the
// disk is flushed from its cache too, so that neither the flush on commit nor
// a stop waits for more than that to become durable (a disk whose cache is the
// host's memory flushes all of it at once). Where the system cannot do this,
// nothing happens and the flush on commit does it all.
class WritebackPace {
public:
    // fd: the file's descriptor, open for writing from its start.
    WritebackPace(int fd, qint64 inFlight, qint64 flushEvery);

    // Once the first end bytes of the file are written (and handed to the
    // system): starts writing back what is new, waits until all but the last
    // inFlight bytes are on the disk, and flushes them once flushEvery bytes
    // have come since the last flush.
    void written(qint64 end);

private:
    int m_fd;
    qint64 m_inFlight;
    qint64 m_flushEvery;
    // Bytes whose writeback has been started; bytes known to be on the disk;
    // bytes flushed from its cache.
    qint64 m_started = 0;
    qint64 m_settled = 0;
    qint64 m_flushed = 0;
};

} // namespace kestrio
