/*
 * Test frame that counts how often its picture is read and records the threads that read it, and
 * can hold every read until open() is called. decodable() and toImage() both go through read().
 * read() counts the call and records the thread under the mutex before it waits, so reads() and
 * readOn() already show a read that is still held. countingFrame wraps the frame in a shared
 * pointer so it can be offered as a scan frame.
 */
#pragma once

#include "scan/service/scan_frame.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace kestrio::test {

// A frame that notes each reading and the thread it ran on; while shut, a
// reading waits until the test opens it.
class CountingScanFrame : public kestrio::ScanFrame {
public:
    explicit CountingScanFrame(QImage picture, bool shut = false)
        : m_picture(std::move(picture))
        , m_shut(shut)
    {
    }

    [[nodiscard]] QImage decodable() const override { return read(); }
    [[nodiscard]] QImage toImage() const override { return read(); }

    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_shut = false;
        // wakeAll lets every held reader go, and since m_shut stays false, later reads pass
        // straight through.
        m_opened.wakeAll();
    }
    [[nodiscard]] int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    [[nodiscard]] bool readOn(const QThread *thread) const
    {
        QMutexLocker lock(&m_mutex);
        return m_readers.contains(thread);
    }

private:
    QImage read() const
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        m_readers.append(QThread::currentThread());
        // The wait releases the mutex, so open(), reads() and readOn() can run while a reader is
        // held; the loop re-checks m_shut after each wake.
        while (m_shut)
            m_opened.wait(&m_mutex);
        return m_picture;
    }

    QImage m_picture;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_opened;
    mutable int m_reads = 0;
    mutable QList<const QThread *> m_readers;
    bool m_shut;
};

inline std::shared_ptr<CountingScanFrame> countingFrame(QImage picture, bool shut = false)
{
    return std::make_shared<CountingScanFrame>(std::move(picture), shut);
}

} // namespace kestrio::test
