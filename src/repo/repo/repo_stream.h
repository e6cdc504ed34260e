#pragma once

#include "repo/repo/repo_stream_base.h"

#include <optional>
#include <utility>

namespace kestrio {

// A stream of values handed out by a repository. It is listened to from its
// creation until its last owner drops it; value() is the latest value (none
// until the first one) and valueChanged() announces each new one. Values are
// implicitly shared lists, so reading one costs no copy.
template<typename T>
class RepoStream : public RepoStreamBase {
public:
    using RepoStreamBase::RepoStreamBase;

    [[nodiscard]] const std::optional<T> &value() const { return m_value; }

    // Called by the repository.
    void publish(T value)
    {
        m_value = std::move(value);
        Q_EMIT valueChanged();
    }

private:
    std::optional<T> m_value;
};

} // namespace kestrio
