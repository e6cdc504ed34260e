#pragma once

#include "platform/storage/secure_store_error.h"
#include "platform/storage/secure_store_read_result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kestrio {

// Protected storage of small secrets of the current user. Failures come back
// as values, never as exceptions; write, remove and removeAll give none on
// success. Removing an absent key succeeds.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    [[nodiscard]] virtual QCoro::Task<SecureStoreReadResult> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<SecureStoreError>> write(QString key, QString value) = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<SecureStoreError>> remove(QString key) = 0;
    // Removes every entry of this program.
    [[nodiscard]] virtual QCoro::Task<std::optional<SecureStoreError>> removeAll() = 0;
};

} // namespace kestrio
