#pragma once

#include "platform/state/provider_container.h"

#include <functional>

namespace kestrio {

// What a provider's create function gets: watch makes this provider depend on
// another (it is made anew when that one, or the selected part of it,
// changes); read takes a value without depending on it.
class ProviderRef {
public:
    ProviderRef(ProviderContainer &container, ProviderElement *element)
        : m_container(container)
        , m_element(element)
    {
    }
    ProviderRef(const ProviderRef &) = delete;
    ProviderRef &operator=(const ProviderRef &) = delete;

    template <typename T> T watch(const Provider<T> &provider)
    {
        return std::any_cast<T>(m_container.watchFrom(m_element, provider.definition(), {}));
    }
    template <typename T, typename S> S watch(const ProviderSelection<T, S> &selection)
    {
        return std::any_cast<S>(
            m_container.watchFrom(m_element, selection.provider().definition(), selection.selector()));
    }
    template <typename T> T read(const Provider<T> &provider) { return m_container.read(provider); }
    // Runs when this instance is disposed (before a rebuild, on auto-dispose,
    // with the container), latest registered first.
    void onDispose(std::function<void()> callback)
    {
        m_element->disposeCallbacks.push_back(std::move(callback));
    }
    // For reads later on (the container outlives every provider).
    [[nodiscard]] ProviderContainer &container() const { return m_container; }

private:
    ProviderContainer &m_container;
    ProviderElement *m_element;
};

} // namespace kestrio
