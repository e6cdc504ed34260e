#pragma once

#include "platform/storage/secure_store.h"

#include <QHash>

namespace kestrio {

// A secure store in memory for tests that are not about the keychain. It can
// be told to fail, including the "damaged store" case: reads fail until the
// store is cleared with removeAll.
class MemorySecureStore : public SecureStore {
public:
    enum class Failure { none, reads, readsUntilCleared, writes, everything };

    QCoro::Task<SecureStoreReadResult> read(QString key) override;
    QCoro::Task<std::optional<SecureStoreError>> write(QString key, QString value) override;
    QCoro::Task<std::optional<SecureStoreError>> remove(QString key) override;
    QCoro::Task<std::optional<SecureStoreError>> removeAll() override;

    void setFailure(Failure failure) { m_failure = failure; }
    [[nodiscard]] Failure failure() const { return m_failure; }
    [[nodiscard]] const QHash<QString, QString> &entries() const { return m_entries; }
    void setEntry(const QString &key, const QString &value) { m_entries.insert(key, value); }
    [[nodiscard]] int readCount() const { return m_reads; }
    [[nodiscard]] int removeAllCount() const { return m_removeAlls; }

private:
    [[nodiscard]] bool readsFail() const;
    [[nodiscard]] bool writesFail() const;
    static SecureStoreError failed(const QString &operation);

    QHash<QString, QString> m_entries;
    Failure m_failure = Failure::none;
    int m_reads = 0;
    int m_removeAlls = 0;
};

} // namespace kestrio
