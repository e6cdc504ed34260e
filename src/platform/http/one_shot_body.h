#pragma once

#include <QByteArray>
#include <QIODevice>

namespace kestrio {

// A request body that can be read once, front to back. The HTTP transport
// rewinds the body before it sends a request again on its own (after the
// connection dropped before the answer); this one refuses once any of it has
// been handed out, so such a request fails instead of reaching the server a
// second time. Before that, no complete request can have gone out, and a
// rewind is allowed; an empty body can never tell, so it never rewinds.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray data, QObject *parent = nullptr);

    [[nodiscard]] bool isSequential() const override { return true; }
    bool reset() override { return m_read == 0 && !m_data.isEmpty(); }
    bool seek(qint64) override { return false; }
    [[nodiscard]] qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qsizetype m_read = 0;
};

} // namespace kestrio
