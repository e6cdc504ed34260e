#pragma once

#include <QString>

#include <any>
#include <functional>

namespace kestrio {

class NotifierBase;
class ProviderRef;

// The type-erased description of one provider, shared by all containers.
// Provider<T> builds it; the container keeps one instance per definition.
struct ProviderDefinition {
    QString name;
    bool autoDispose = false;
    std::function<std::any(ProviderRef &)> create;
    // Whether two values count as the same (no change to report).
    std::function<bool(const std::any &, const std::any &)> equal;
    // The notifier inside a value, if the value is one; its changed() is a
    // change of the provider.
    std::function<NotifierBase *(const std::any &)> notifierOf;
};

// A part of a provider's value that a watcher cares about; a change of the
// provider reaches the watcher only when this part changes.
struct ProviderSelector {
    std::function<std::any(const std::any &)> select;
    std::function<bool(const std::any &, const std::any &)> equal;

    [[nodiscard]] bool isSet() const { return bool(select); }
};

} // namespace kestrio
