#pragma once

#include <QString>

namespace kestrio {

class S;

// A sort choice that can name itself in the current locale.
class Displayable {
public:
    virtual ~Displayable() = default;
    virtual QString display(const S &s) const = 0;

protected:
    Displayable() = default;
    Displayable(const Displayable &) = default;
    Displayable &operator=(const Displayable &) = default;
};

} // namespace kestrio
