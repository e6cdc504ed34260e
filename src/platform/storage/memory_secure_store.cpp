/*
 * Implements SecureStore in memory for tests, with a QHash holding the entries. m_failure picks
 * which operations return a Kind::other error instead of acting. readsUntilCleared fails only
 * reads, until a removeAll that succeeds resets it to none. readCount and removeAllCount count
 * calls, including those that fail.
 */
#include "platform/storage/memory_secure_store.h"

namespace kestrio {

bool MemorySecureStore::readsFail() const
{
    // readsUntilCleared fails reads here but not writes, so removeAll can still succeed and clear
    // it.
    return m_failure == Failure::reads || m_failure == Failure::readsUntilCleared
           || m_failure == Failure::everything;
}

bool MemorySecureStore::writesFail() const
{
    return m_failure == Failure::writes || m_failure == Failure::everything;
}

SecureStoreError MemorySecureStore::failed(const QString &operation)
{
    return SecureStoreError{SecureStoreError::Kind::other,
                            operation % QStringLiteral(" failed (test store)")};
}

QCoro::Task<SecureStoreReadResult> MemorySecureStore::read(QString key)
{
    // The count goes up before the failure check, so failed reads are counted too.
    ++m_reads;
    if (readsFail())
        co_return SecureStoreReadResult{std::nullopt, failed(QStringLiteral("read"))};
    const auto found = m_entries.constFind(key);
    if (found == m_entries.cend())
        co_return SecureStoreReadResult{};
    co_return SecureStoreReadResult{*found, std::nullopt};
}

QCoro::Task<std::optional<SecureStoreError>> MemorySecureStore::write(QString key, QString value)
{
    if (writesFail())
        co_return failed(QStringLiteral("write"));
    m_entries.insert(key, value);
    co_return std::nullopt;
}

QCoro::Task<std::optional<SecureStoreError>> MemorySecureStore::remove(QString key)
{
    if (writesFail())
        co_return failed(QStringLiteral("remove"));
    m_entries.remove(key);
    co_return std::nullopt;
}

QCoro::Task<std::optional<SecureStoreError>> MemorySecureStore::removeAll()
{
    ++m_removeAlls;
    if (writesFail())
        co_return failed(QStringLiteral("remove all"));
    m_entries.clear();
    // This is reached only when writes do not fail, so the damaged-store case ends at the first
    // removeAll.
    if (m_failure == Failure::readsUntilCleared)
        m_failure = Failure::none;
    co_return std::nullopt;
}

} // namespace kestrio
