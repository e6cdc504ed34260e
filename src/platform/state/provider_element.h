#pragma once

#include "platform/state/provider_definition.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace kestrio {

// The instance of one provider inside one container. Internal to
// ProviderContainer.
struct ProviderElement {
    struct Dependent {
        const ProviderDefinition *definition = nullptr;
        ProviderElement *element = nullptr;
        ProviderSelector selector;
        std::any lastSelected;
    };
    struct Listener {
        quint64 id = 0;
        QPointer<QObject> watcher;
        ProviderSelector selector;
        std::any lastSelected;
        std::function<void(const std::any &)> onChange;
        QMetaObject::Connection destroyedConnection;
    };

    // Kept alive here: a provider declared in a narrower scope may go first.
    std::shared_ptr<const ProviderDefinition> definitionOwner;
    const ProviderDefinition *definition = nullptr;
    std::function<std::any(ProviderRef &)> create;
    std::any value;
    bool created = false;
    bool creating = false;
    // How often the value was made; tells a rebuild that already happened in a cascade.
    quint64 builds = 0;
    // What this instance watches. Definitions, not elements: an element may be
    // gone by the time these are looked at.
    std::vector<const ProviderDefinition *> dependencies;
    std::vector<Dependent> dependents;
    std::vector<Listener> listeners;
    std::vector<std::function<void()>> disposeCallbacks;
    QMetaObject::Connection notifierConnection;
};

} // namespace kestrio
