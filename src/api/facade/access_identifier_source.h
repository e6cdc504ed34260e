#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kestrio {

// Where the facade reads the stored access identifier; the session store
// (LoginRepository) implements it.
class AccessIdentifierSource {
public:
    virtual ~AccessIdentifierSource() = default;
    // The identifier stored at log-in, or none. Never fails.
    virtual QCoro::Task<std::optional<QString>> getDID() = 0;
};

} // namespace kestrio
