#pragma once

#include "platform/state/provider.h"
#include "platform/state/provider_element.h"

#include <QObject>

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace kestrio {

// The one root of all providers of a run (tests make their own). A provider
// is created on its first read and lives until the container goes, except:
// - a provider that watched another one (through ProviderRef::watch) is
//   disposed and created anew when that one changes, or when the watched
//   part of it changes;
// - an auto-dispose provider is dropped once nothing watches it any more
//   (no watcher object and no dependent provider).
// A change of a provider reaches its watchers synchronously.
class ProviderContainer {
public:
    ProviderContainer();
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer &) = delete;
    ProviderContainer &operator=(const ProviderContainer &) = delete;

    template <typename T> T read(const Provider<T> &provider)
    {
        return std::any_cast<T>(readErased(provider.definition(), {}));
    }
    template <typename T, typename S> S read(const ProviderSelection<T, S> &selection)
    {
        return std::any_cast<S>(readErased(selection.provider().definition(), selection.selector()));
    }

    // Reads the value and tells onChange of every later change until the
    // watcher is destroyed or unwatch is called. Returns the current value.
    template <typename T>
    T watch(const Provider<T> &provider, QObject *watcher,
            std::type_identity_t<std::function<void(const T &)>> onChange)
    {
        return std::any_cast<T>(watchErased(provider.definition(), {}, watcher,
                                            [onChange = std::move(onChange)](const std::any &value) {
                                                onChange(std::any_cast<const T &>(value));
                                            }));
    }
    template <typename T, typename S>
    S watch(const ProviderSelection<T, S> &selection, QObject *watcher,
            std::type_identity_t<std::function<void(const S &)>> onChange)
    {
        return std::any_cast<S>(watchErased(selection.provider().definition(), selection.selector(), watcher,
                                            [onChange = std::move(onChange)](const std::any &value) {
                                                onChange(std::any_cast<const S &>(value));
                                            }));
    }
    // Ends every watch of that watcher on that provider.
    template <typename T> void unwatch(const Provider<T> &provider, QObject *watcher)
    {
        unwatchErased(provider.definition(), watcher);
    }

    // For tests: the provider is created by create instead of its own
    // function. An existing instance is disposed and made anew.
    template <typename T> void overrideWith(const Provider<T> &provider, typename Provider<T>::Create create)
    {
        overrideErased(provider.definition(), Provider<T>::erase(std::move(create)));
    }
    template <typename T> void overrideWithValue(const Provider<T> &provider, T value)
    {
        overrideWith(provider, [value = std::move(value)](ProviderRef &) { return value; });
    }

    // Whether the provider currently has an instance in this container.
    template <typename T> [[nodiscard]] bool exists(const Provider<T> &provider) const
    {
        return m_elements.contains(provider.definition().get());
    }

private:
    friend class ProviderRef;

    using DefinitionPtr = std::shared_ptr<ProviderDefinition>;
    std::any readErased(const DefinitionPtr &definition, const ProviderSelector &selector);
    std::any watchErased(const DefinitionPtr &definition, const ProviderSelector &selector, QObject *watcher,
                         std::function<void(const std::any &)> onChange);
    void unwatchErased(const DefinitionPtr &definition, QObject *watcher);
    void overrideErased(const DefinitionPtr &definition, std::function<std::any(ProviderRef &)> create);
    // Records that dependent watches definition, from inside dependent's create.
    std::any watchFrom(ProviderElement *dependent, const DefinitionPtr &definition,
                       const ProviderSelector &selector);

    ProviderElement *ensureCreated(const DefinitionPtr &definition);
    ProviderElement *find(const ProviderDefinition *definition) const;
    void build(ProviderElement *element);
    void rebuild(ProviderElement *element);
    void disposeValue(ProviderElement *element);
    void changed(ProviderElement *element);
    // The longest chain of watched providers below this one.
    [[nodiscard]] int depthOf(const ProviderElement *element) const;
    void removeListener(const ProviderDefinition *definition, quint64 id);
    void dropIfUnwatched(const ProviderDefinition *definition);
    void scheduleDropIfUnwatched(const ProviderDefinition *definition);
    [[nodiscard]] bool isAlive(const ProviderDefinition *definition, const ProviderElement *element) const;
    static std::any selected(const ProviderElement *element, const ProviderSelector &selector);

    std::unordered_map<const ProviderDefinition *, std::unique_ptr<ProviderElement>> m_elements;
    std::unordered_map<const ProviderDefinition *, std::function<std::any(ProviderRef &)>> m_overrides;
    std::vector<const ProviderDefinition *> m_creationOrder;
    quint64 m_nextListenerId = 1;
    bool m_destroying = false;
    // Context of the signal connections, so that none outlives the container.
    QObject m_context;
};

} // namespace kestrio
