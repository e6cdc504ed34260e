/*
 * Hands out the byte array once through QIODevice reads; m_read only grows, which lets reset()
 * refuse once any byte has gone out.
 */
#include "platform/http/one_shot_body.h"

#include <algorithm>
#include <cstring>

namespace kestrio {

OneShotBody::OneShotBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , m_data(std::move(data))
{
    // Opened at once, so the transport can read without opening the device itself.
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    return (m_data.size() - m_read) + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 left = m_data.size() - m_read;
    if (left <= 0)
        return -1; // the end of a sequential device
    const qint64 count = std::min(left, maxSize);
    std::memcpy(data, m_data.constData() + m_read, size_t(count));
    m_read += count;
    return count;
}

} // namespace kestrio
