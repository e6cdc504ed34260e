#pragma once

#include "platform/storage/secure_store.h"

#include <QStringList>

namespace kestrio {

// The platform keychain through QtKeychain (Secret Service, Windows
// credential store, macOS keychain) under the service name "Kestrio". It
// never falls back to storing secrets in a plain file.
//
// The keychain cannot list a program's entries, so removeAll removes the keys
// given here and those written through this object.
class KeychainSecureStore : public SecureStore {
public:
    static inline const QString serviceName = QStringLiteral("Kestrio");

    explicit KeychainSecureStore(QStringList knownKeys = QStringList(), QString service = serviceName);

    QCoro::Task<SecureStoreReadResult> read(QString key) override;
    QCoro::Task<std::optional<SecureStoreError>> write(QString key, QString value) override;
    QCoro::Task<std::optional<SecureStoreError>> remove(QString key) override;
    QCoro::Task<std::optional<SecureStoreError>> removeAll() override;

private:
    QStringList m_knownKeys;
    QString m_service;
};

} // namespace kestrio
