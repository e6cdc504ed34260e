#pragma once

#include <QString>

namespace kestrio {

// Why an API operation failed. The order is part of the contract: the user
// notifications mirror it value by value.
enum class ApiErrorType {
    none,
    network,
    server,
    userInput,
    unknown,
    forbidden,
    missingAuthData,
    notFound,
};

// The value's name alone ("network").
[[nodiscard]] QString apiErrorTypeName(ApiErrorType type);
// "ApiErrorType.network". (Not toString: QTest looks that name up for its own use.)
[[nodiscard]] QString textForm(ApiErrorType type);

} // namespace kestrio
