/*
 * Keeps at most one ProviderElement per ProviderDefinition, created on first read or watch and
 * built by calling its create function with a ProviderRef. Elements are linked both ways:
 * dependencies lists the upstream definitions recorded through watchFrom, and each upstream's
 * dependents holds one edge per watch, each with its own selector. When a value changes, changed()
 * rebuilds affected dependents in depth order and then calls the external listeners whose pick
 * differs. Auto-dispose elements are erased once nothing watches them, and this cascades upstream;
 * other elements stay until the container is destroyed.
 */
#include "platform/state/provider_container.h"

#include "platform/state/notifier_base.h"
#include "platform/state/provider_ref.h"

#include <QTimer>
#include <QtGlobal>

#include <algorithm>

namespace kestrio {

ProviderContainer::ProviderContainer() = default;

ProviderContainer::~ProviderContainer()
{
    // The flag stops dropIfUnwatched and the upstream-edge cleanup in disposeValue, because every
    // element is erased together below.
    m_destroying = true;
    // Dependents were created after what they depend on: dispose newest first.
    for (auto it = m_creationOrder.rbegin(); it != m_creationOrder.rend(); ++it) {
        auto found = m_elements.find(*it);
        if (found == m_elements.end())
            continue;
        ProviderElement *element = found->second.get();
        // Destroyed-connections are cut first, so a watcher that dies during teardown cannot call
        // removeListener.
        for (auto &listener : element->listeners)
            QObject::disconnect(listener.destroyedConnection);
        disposeValue(element);
    }
    m_elements.clear();
}

std::any ProviderContainer::selected(const ProviderElement *element, const ProviderSelector &selector)
{
    return selector.isSet() ? selector.select(element->value) : element->value;
}

bool ProviderContainer::isAlive(const ProviderDefinition *definition, const ProviderElement *element) const
{
    // An element counts as alive only while it is still the one stored for its definition. A
    // dropped and recreated provider gets a new element, so callbacks holding the old pointer
    // compare unequal.
    return find(definition) == element;
}

ProviderElement *ProviderContainer::find(const ProviderDefinition *definition) const
{
    auto found = m_elements.find(definition);
    return found != m_elements.end() ? found->second.get() : nullptr;
}

std::any ProviderContainer::readErased(const DefinitionPtr &definition, const ProviderSelector &selector)
{
    // The drop check is deferred to the event loop, so a watch registered later in the same turn
    // can still keep the element alive.
    ProviderElement *element = ensureCreated(definition);
    std::any value = selected(element, selector);
    // A plain read does not keep an auto-dispose provider alive.
    if (definition->autoDispose)
        scheduleDropIfUnwatched(definition.get());
    return value;
}

std::any ProviderContainer::watchErased(const DefinitionPtr &definition, const ProviderSelector &selector,
                                        QObject *watcher, std::function<void(const std::any &)> onChange)
{
    Q_ASSERT(watcher);
    ProviderElement *element = ensureCreated(definition);
    ProviderElement::Listener listener;
    // Ids come from a counter that is only incremented, so removeListener and changed() can find a
    // listener by id after the vector has shifted.
    listener.id = m_nextListenerId++;
    listener.watcher = watcher;
    listener.selector = selector;
    // lastSelected starts as the pick handed back here, so the first changed() compares against
    // what the watcher already has.
    listener.lastSelected = selected(element, selector);
    listener.onChange = std::move(onChange);
    const quint64 id = listener.id;
    const ProviderDefinition *key = definition.get();
    // Using m_context as the receiver means the lambda does not run once that context object is
    // destroyed. A destroyed watcher removes only this listener, found by id.
    listener.destroyedConnection = QObject::connect(watcher, &QObject::destroyed, &m_context,
                                                    [this, key, id] { removeListener(key, id); });
    std::any value = listener.lastSelected;
    element->listeners.push_back(std::move(listener));
    return value;
}

void ProviderContainer::unwatchErased(const DefinitionPtr &definition, QObject *watcher)
{
    // Unwatching a provider that was never created, or was already dropped, does nothing.
    ProviderElement *element = find(definition.get());
    if (!element)
        return;
    auto &listeners = element->listeners;
    for (auto &listener : listeners) {
        if (listener.watcher == watcher)
            QObject::disconnect(listener.destroyedConnection);
    }
    // Every listener of this watcher on the provider is removed, so several watches by one object
    // end together.
    std::erase_if(listeners, [watcher](const ProviderElement::Listener &l) { return l.watcher == watcher; });
    dropIfUnwatched(definition.get());
}

void ProviderContainer::removeListener(const ProviderDefinition *definition, quint64 id)
{
    auto found = m_elements.find(definition);
    if (found == m_elements.end())
        return;
    std::erase_if(found->second->listeners, [id](const ProviderElement::Listener &l) { return l.id == id; });
    dropIfUnwatched(definition);
}

void ProviderContainer::overrideErased(const DefinitionPtr &definition,
                                       std::function<std::any(ProviderRef &)> create)
{
    // Stored first so that a later first creation uses the override. A live element is rebuilt at
    // once and notifies if the new value differs.
    m_overrides[definition.get()] = create;
    if (ProviderElement *element = find(definition.get())) {
        element->create = std::move(create);
        rebuild(element);
    }
}

std::any ProviderContainer::watchFrom(ProviderElement *dependent, const DefinitionPtr &definition,
                                      const ProviderSelector &selector)
{
    // The upstream may be built here, inside the dependent's own build.
    ProviderElement *upstream = ensureCreated(definition);
    ProviderElement::Dependent edge;
    edge.definition = dependent->definition;
    edge.element = dependent;
    edge.selector = selector;
    edge.lastSelected = selected(upstream, selector);
    std::any value = edge.lastSelected;
    upstream->dependents.push_back(std::move(edge));
    // dependencies lists each upstream once even when it is watched several times, while
    // dependents gets one edge per call.
    if (std::find(dependent->dependencies.begin(), dependent->dependencies.end(), definition.get())
        == dependent->dependencies.end())
        dependent->dependencies.push_back(definition.get());
    return value;
}

ProviderElement *ProviderContainer::ensureCreated(const DefinitionPtr &definition)
{
    if (ProviderElement *existing = find(definition.get())) {
        // Meeting an element still being built means some create function watched, directly or
        // through others, the provider being built; the cycle aborts the process.
        if (existing->creating)
            qFatal("Provider %s depends on itself", qPrintable(definition->name));
        return existing;
    }
    auto element = std::make_unique<ProviderElement>();
    element->definitionOwner = definition;
    element->definition = definition.get();
    auto override = m_overrides.find(definition.get());
    element->create = override != m_overrides.end() ? override->second : definition->create;
    ProviderElement *raw = element.get();
    // Inserted before build, so lookups made during creation find the element and detect cycles
    // through its creating flag.
    m_elements.emplace(definition.get(), std::move(element));
    // The destructor walks this order backwards to dispose dependents before their upstreams.
    m_creationOrder.push_back(definition.get());
    build(raw);
    return raw;
}

void ProviderContainer::build(ProviderElement *element)
{
    element->creating = true;
    ProviderRef ref(*this, element);
    element->value = element->create(ref);
    element->creating = false;
    element->created = true;
    // changed() compares this counter to skip dependents that were already rebuilt during the same
    // pass.
    ++element->builds;
    // The notifier's signal is checked with isAlive, so a signal arriving after the element was
    // dropped or replaced is ignored.
    if (NotifierBase *notifier = element->definition->notifierOf(element->value)) {
        const ProviderDefinition *definition = element->definition;
        element->notifierConnection =
            QObject::connect(notifier, &NotifierBase::changed, &m_context, [this, definition, element] {
                if (isAlive(definition, element))
                    changed(element);
            });
    }
}

void ProviderContainer::disposeValue(ProviderElement *element)
{
    // The callbacks are moved out before they run, so any registered during the run go to a fresh
    // list. They run newest first.
    QObject::disconnect(element->notifierConnection);
    auto callbacks = std::move(element->disposeCallbacks);
    element->disposeCallbacks.clear();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
        (*it)();
    // Only a completed build holds a value whose notifier can be disposed.
    if (element->created) {
        if (NotifierBase *notifier = element->definition->notifierOf(element->value))
            notifier->dispose();
    }
    // Removes this element's edges from its upstreams, so they stop rebuilding it. During
    // destruction the lookup is skipped.
    for (const ProviderDefinition *definition : element->dependencies) {
        ProviderElement *upstream = m_destroying ? nullptr : find(definition);
        if (!upstream)
            continue;
        std::erase_if(upstream->dependents,
                      [element](const ProviderElement::Dependent &d) { return d.element == element; });
    }
    element->created = false;
}

void ProviderContainer::rebuild(ProviderElement *element)
{
    const ProviderDefinition *definition = element->definition;
    // The old value is kept for comparison. For a shared_ptr, == compares pointers, so a newly
    // created notifier object always counts as a change.
    const std::any previous = element->value;
    const std::vector<const ProviderDefinition *> previousUpstreams = element->dependencies;
    disposeValue(element);
    // Cleared so that the new build records only what it watches now.
    element->dependencies.clear();
    element->value.reset();
    build(element);
    // An upstream that this provider no longer watches may now be unwatched.
    for (const ProviderDefinition *upstream : previousUpstreams)
        dropIfUnwatched(upstream);
    // The element may have been dropped during the build or the drops above; if so, nobody is
    // notified.
    if (isAlive(definition, element) && !definition->equal(previous, element->value))
        changed(element);
}

void ProviderContainer::changed(ProviderElement *element)
{
    const ProviderDefinition *definition = element->definition;

    // Dependents first: listeners of this provider may read them.
    struct Pending {
        const ProviderDefinition *definition;
        ProviderElement *element;
        quint64 builds;
        int depth;
    };
    // Each dependent element is queued once even with several edges. An edge with a selector is
    // skipped while its pick is unchanged.
    std::vector<Pending> toRebuild;
    for (auto &dependent : element->dependents) {
        if (dependent.selector.isSet()) {
            std::any now = dependent.selector.select(element->value);
            if (dependent.selector.equal(now, dependent.lastSelected))
                continue;
            dependent.lastSelected = std::move(now);
        }
        if (std::none_of(toRebuild.begin(), toRebuild.end(),
                         [&](const Pending &p) { return p.element == dependent.element; }))
            toRebuild.push_back({dependent.definition, dependent.element, dependent.element->builds,
                                 depthOf(dependent.element)});
    }
    // A dependent that also watches another one of the list is made once, after that
    // one: made before it, it would see that one's old value and be made again.
    std::stable_sort(toRebuild.begin(), toRebuild.end(),
                     [](const Pending &a, const Pending &b) { return a.depth < b.depth; });
    // A rebuild may drop others of the list, or have made them anew already: check each.
    for (const Pending &pending : toRebuild) {
        // A changed build counter means an earlier rebuild in this loop already rebuilt this
        // element.
        if (isAlive(pending.definition, pending.element) && pending.element->builds == pending.builds)
            rebuild(pending.element);
    }
    if (!isAlive(definition, element))
        return;

    std::vector<quint64> ids;
    ids.reserve(element->listeners.size());
    for (const auto &listener : element->listeners)
        ids.push_back(listener.id);
    // The ids are copied first because a callback may add or remove listeners. Each id is looked
    // up again, and the loop stops if the element itself was dropped.
    for (quint64 id : ids) {
        if (!isAlive(definition, element))
            return;
        auto it = std::find_if(element->listeners.begin(), element->listeners.end(),
                               [id](const ProviderElement::Listener &l) { return l.id == id; });
        if (it == element->listeners.end() || !it->watcher)
            continue;
        std::any now = selected(element, it->selector);
        // Listeners without a selector are called on every change, even when the new value
        // compares equal.
        if (it->selector.isSet() && it->selector.equal(now, it->lastSelected))
            continue;
        it->lastSelected = now;
        const auto onChange = it->onChange; // the listener may go away inside the call
        onChange(now);
    }
}

int ProviderContainer::depthOf(const ProviderElement *element) const
{
    int depth = 0;
    // The depth is the longest chain of living upstreams. Example: A with no upstream is 0, B
    // watching A is 1, and C watching A and B is 2, so C is rebuilt after B.
    for (const ProviderDefinition *upstream : element->dependencies) {
        if (const ProviderElement *found = find(upstream))
            depth = std::max(depth, depthOf(found) + 1);
    }
    return depth;
}

void ProviderContainer::dropIfUnwatched(const ProviderDefinition *definition)
{
    // Keep-alive providers are never dropped, and nothing is dropped during destruction.
    if (m_destroying || !definition->autoDispose)
        return;
    auto found = m_elements.find(definition);
    if (found == m_elements.end())
        return;
    ProviderElement *element = found->second.get();
    // An element still being built, or still watched by a listener or another provider, stays.
    if (element->creating || !element->listeners.empty() || !element->dependents.empty())
        return;
    const std::vector<const ProviderDefinition *> upstreams = element->dependencies;
    disposeValue(element);
    // A later read or watch recreates the provider from scratch as a new element.
    std::erase(m_creationOrder, definition);
    m_elements.erase(found);
    // Each former upstream may now be unwatched as well.
    for (const ProviderDefinition *upstream : upstreams)
        dropIfUnwatched(upstream);
}

void ProviderContainer::scheduleDropIfUnwatched(const ProviderDefinition *definition)
{
    // Runs on a later pass of the event loop. Because m_context is the receiver, the call is
    // skipped if that object has already been destroyed.
    QTimer::singleShot(0, &m_context, [this, definition] { dropIfUnwatched(definition); });
}

} // namespace kestrio
