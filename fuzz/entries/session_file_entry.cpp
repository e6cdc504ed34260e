#include "common/user/user_data.h"
#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"

namespace kestrio::fuzz {

// A session file that reads writes back to one that reads as the same user.
int sessionFile(QByteArrayView data)
{
    QString error;
    const std::optional<UserData> user = UserData::fromJsonText(data, &error);
    if (!user) {
        KESTRIO_FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const std::optional<UserData> again = UserData::fromJsonText(user->toJsonText(), &error);
    KESTRIO_FUZZ_CHECK(again.has_value());
    KESTRIO_FUZZ_CHECK(*again == *user);
    return 0;
}

} // namespace kestrio::fuzz
