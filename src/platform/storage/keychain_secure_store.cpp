/*
 * Implements SecureStore over QtKeychain jobs. Each operation builds a job with makeJob, runs it
 * to completion through run, then turns the job's error code into a result, with toError mapping
 * codes to SecureStoreError kinds. write records its key, so a later removeAll can reach it, since
 * removeAll only deletes the keys it knows of, one at a time. An absent entry is never an error:
 * read gives no value and no error, and remove and removeAll succeed.
 */
#include "platform/storage/keychain_secure_store.h"

#include <qt6keychain/keychain.h>

#include <QCoroSignal>

#include <memory>

namespace kestrio {
namespace {

// Both backend codes become notAvailable and both denial codes become accessDenied. Every other
// code becomes other, and the message is always the job's own error text.
SecureStoreError toError(const QKeychain::Job &job)
{
    SecureStoreError error;
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        error.kind = SecureStoreError::Kind::notAvailable;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        error.kind = SecureStoreError::Kind::accessDenied;
        break;
    default:
        error.kind = SecureStoreError::Kind::other;
    }
    error.message = job.errorString();
    return error;
}

template <typename Job> std::unique_ptr<Job> makeJob(const QString &service, const QString &key)
{
    auto job = std::make_unique<Job>(service);
    // With auto-delete off, the unique_ptr stays the only owner, so error() and textData() can
    // still be read after finished. Fallback is off so secrets never go to a plain file.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it; the caller owns the job throughout. A job
// may finish inside start(), before anything could await its signal.
QCoro::Task<void> run(QKeychain::Job *job)
{
    // The flag catches a finished signal emitted synchronously during start(); without it, the
    // await below would wait for a signal that has already been sent.
    auto finished = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [finished] { *finished = true; });
    job->start();
    if (!*finished)
        co_await qCoro(job, &QKeychain::Job::finished);
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QStringList knownKeys, QString service)
    : m_knownKeys(std::move(knownKeys))
    , m_service(std::move(service))
{
}

QCoro::Task<SecureStoreReadResult> KeychainSecureStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    // EntryNotFound gives an empty value with no error, so ok() is true.
    if (job->error() == QKeychain::NoError)
        co_return SecureStoreReadResult{job->textData(), std::nullopt};
    if (job->error() == QKeychain::EntryNotFound)
        co_return SecureStoreReadResult{};
    co_return SecureStoreReadResult{std::nullopt, toError(*job)};
}

QCoro::Task<std::optional<SecureStoreError>> KeychainSecureStore::write(QString key, QString value)
{
    // The key is recorded before the write and stays recorded even if the write fails, so
    // removeAll still tries it.
    if (!m_knownKeys.contains(key))
        m_knownKeys.append(key);
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() == QKeychain::NoError)
        co_return std::nullopt;
    co_return toError(*job);
}

QCoro::Task<std::optional<SecureStoreError>> KeychainSecureStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return toError(*job);
}

QCoro::Task<std::optional<SecureStoreError>> KeychainSecureStore::removeAll()
{
    // Copied: this object may go away while the jobs run.
    const QStringList keys = m_knownKeys;
    const QString service = m_service;
    std::optional<SecureStoreError> firstError;
    for (const QString &key : keys) {
        auto job = makeJob<QKeychain::DeletePasswordJob>(service, key);
        co_await run(job.get());
        // A failure does not stop the loop, so every key is tried, and only the first failure is
        // kept; with keys a, b and c where b and c fail, b's error is returned.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound && !firstError)
            firstError = toError(*job);
    }
    co_return firstError;
}

} // namespace kestrio
