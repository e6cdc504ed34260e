/*
 * Turns a typed factory into a type-erased ProviderDefinition that a container can store without
 * knowing T. The definition holds a create function boxing its result in std::any, an equality
 * test on boxed values, and a hook that yields the NotifierBase inside the value when T is a
 * shared_ptr to a NotifierBase subclass. Copies of a Provider share one definition, and the
 * container keys its elements by that definition's address. ProviderSelection pairs a provider
 * with a selector that picks part of the boxed value and compares picked parts.
 */
#pragma once

#include "platform/state/notifier_base.h"
#include "platform/state/provider_definition.h"

#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace kestrio {

namespace detail {
// This trait is true only for std::shared_ptr<N> where N derives from NotifierBase. notifierOf
// uses it to decide at compile time whether a value can carry a notifier.
template <typename T> struct NotifierPointer : std::false_type {
};
template <typename N>
requires std::derived_from<N, NotifierBase>
struct NotifierPointer<std::shared_ptr<N>> : std::true_type {
};

// For a T without operator== every pair compares unequal, so each rebuild of such a provider
// counts as a change.
template <typename T> bool sameValue(const std::any &a, const std::any &b)
{
    if constexpr (std::equality_comparable<T>)
        return std::any_cast<const T &>(a) == std::any_cast<const T &>(b);
    else
        return false;
}
} // namespace detail

enum class ProviderLifetime { keepAlive, autoDispose };

template <typename T, typename S> class ProviderSelection;

// A typed provider descriptor, declared once (usually as a global constant)
// and instantiated lazily, once per ProviderContainer. When T is a
// std::shared_ptr to a NotifierBase subclass, the notifier's changed() counts
// as a change of the provider.
template <typename T> class Provider {
public:
    using Value = T;
    using Create = std::function<T(ProviderRef &)>;

    // Each constructed Provider makes a fresh definition, so two providers built with the same
    // name and factory are still distinct to a container.
    Provider(QString name, Create create, ProviderLifetime lifetime = ProviderLifetime::keepAlive)
        : m_definition(std::make_shared<ProviderDefinition>())
    {
        m_definition->name = std::move(name);
        m_definition->autoDispose = lifetime == ProviderLifetime::autoDispose;
        m_definition->create = erase(std::move(create));
        m_definition->equal = &detail::sameValue<T>;
        m_definition->notifierOf = [](const std::any &value) -> NotifierBase * {
            if constexpr (detail::NotifierPointer<T>::value)
                return std::any_cast<const T &>(value).get();
            else
                return nullptr;
        };
    }

    // Watch only the part of the value that select picks (the picked value needs operator==).
    template <typename Select>
    auto select(Select picker) const
        -> ProviderSelection<T, std::decay_t<std::invoke_result_t<Select, const T &>>>
    {
        using Selected = std::decay_t<std::invoke_result_t<Select, const T &>>;
        // Selected is the decayed result type, so a picker that returns a reference still stores
        // its pick by value.
        return ProviderSelection<T, Selected>(*this, std::function<Selected(const T &)>(std::move(picker)));
    }

    [[nodiscard]] const std::shared_ptr<ProviderDefinition> &definition() const { return m_definition; }
    [[nodiscard]] QString name() const { return m_definition->name; }

    static std::function<std::any(ProviderRef &)> erase(Create create)
    {
        // Boxes the typed result into std::any; the container stores and compares only that boxed
        // form.
        return [create = std::move(create)](ProviderRef &ref) -> std::any { return create(ref); };
    }

private:
    std::shared_ptr<ProviderDefinition> m_definition;
};

template <typename T, typename S> class ProviderSelection {
public:
    ProviderSelection(Provider<T> provider, std::function<S(const T &)> select)
        : m_provider(std::move(provider))
    {
        // Unboxes the value as const T& and boxes the picked part. An any holding another type
        // would make any_cast throw std::bad_any_cast.
        m_selector.select = [select = std::move(select)](const std::any &value) -> std::any {
            return select(std::any_cast<const T &>(value));
        };
        // Picks without operator== always compare unequal, so the selection then reacts to every
        // change of the provider.
        m_selector.equal = &detail::sameValue<S>;
    }

    [[nodiscard]] const Provider<T> &provider() const { return m_provider; }
    [[nodiscard]] const ProviderSelector &selector() const { return m_selector; }

private:
    Provider<T> m_provider;
    ProviderSelector m_selector;
};

} // namespace kestrio
