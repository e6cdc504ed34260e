#pragma once

namespace kestrio {

// The start-up question: is a session stored, and is the protected storage
// beyond repair for this run.
struct IsLoggedInResult {
    bool loggedIn = false;
    bool permanentError = false;

    friend bool operator==(const IsLoggedInResult &, const IsLoggedInResult &) = default;
};

} // namespace kestrio
