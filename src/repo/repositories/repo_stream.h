#pragma once

#include "repo/repositories/repo_stream_base.h"

#include <functional>
#include <optional>
#include <utility>

namespace kestrio {

// A stream of values handed out by a repository. It is listened to from its
// creation until its last owner drops it; value() is the latest value (none
// until the first one) and valueChanged() announces each new one. Values are
// implicitly shared lists, so reading one costs no copy.
//
// Keep the shared pointer as a member of the view or notifier that listens;
// a slot must not capture it (the stream would then own itself).
template <typename T> class RepoStream : public RepoStreamBase {
public:
    using RepoStreamBase::RepoStreamBase;

    [[nodiscard]] const std::optional<T> &value() const { return m_value; }

    // Hands the current value (if any) to onValue at once and every later
    // one, until context or the stream is destroyed.
    QMetaObject::Connection subscribe(QObject *context, std::function<void(const T &)> onValue)
    {
        if (m_value)
            onValue(*m_value);
        return QObject::connect(this, &RepoStreamBase::valueChanged, context,
                                [this, onValue = std::move(onValue)] { onValue(*m_value); });
    }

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
