/*
 * Gives each RequestResultError its text form, named after the type and the enumerator.
 */
#include "api/model/request_result_error.h"

namespace kestrio {

QString textForm(RequestResultError error)
{
    // The switch names every enumerator, so a new one without a case shows up in switch-coverage
    // warnings.
    switch (error) {
    case RequestResultError::contactNotFound:
        break;
    }
    return QStringLiteral("RequestResultError.contactNotFound");
}

} // namespace kestrio
