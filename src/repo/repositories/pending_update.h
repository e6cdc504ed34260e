#pragma once

#include <QObject>

namespace kestrio {

// One fetch under way that every reader arriving meanwhile waits for, so
// that concurrent reads cause a single call to the backend.
class PendingUpdate : public QObject {
    Q_OBJECT
public:
    explicit PendingUpdate(quint64 generation)
        : m_generation(generation)
    {
    }

    // The repository's generation when the fetch started: a fetch that
    // started before a clear must not publish into the cleared repository.
    [[nodiscard]] quint64 generation() const { return m_generation; }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] bool result() const { return m_result; }

    void finish(bool ok)
    {
        m_done = true;
        m_result = ok;
        Q_EMIT finished(ok);
    }

Q_SIGNALS:
    void finished(bool ok);

private:
    quint64 m_generation = 0;
    bool m_done = false;
    bool m_result = false;
};

} // namespace kestrio
