#pragma once

#include <QtGlobal>

namespace kestrio {

// Keeps what is written to a large file flowing to the disk while it is being
// written, instead of leaving it all to the flush that commits the file: the
// disk works from the first piece on, the flush at the end has about one piece
// left, and a writer that stops between pieces waits for at most two pieces in
// flight. Where the system cannot do this, nothing happens and the flush
// does it all.
class WritebackPace {
public:
    // fd: the file's descriptor, open for writing from its start.
    WritebackPace(int fd, qint64 inFlight);

    // Once the first end bytes of the file are written (and handed to the
    // system): starts writing back what is new, and waits until all but the
    // last inFlight bytes are on the disk.
    void written(qint64 end);

private:
    int m_fd;
    qint64 m_inFlight;
    // Bytes whose writeback has been started; bytes known to be on the disk.
    qint64 m_started = 0;
    qint64 m_settled = 0;
};

} // namespace kestrio
