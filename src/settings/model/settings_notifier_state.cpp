/*
 * Value operations on the settings dialog's snapshot: a copy with chosen fields replaced, a
 * readable dump, and a hash that agrees with the defaulted equality.
 */
#include "settings/model/settings_notifier_state.h"

#include <QHashFunctions>

namespace kestrio {

// Each argument left as nullopt keeps the current field. costumerName is doubly optional so a
// caller can also clear it: an outer value holding no name sets the name to none, while nullopt
// keeps it.
SettingsNotifierState SettingsNotifierState::copyWith(std::optional<QString> newEmail,
                                                      std::optional<std::optional<QString>> newCostumerName,
                                                      std::optional<QString> newCostumerNumber,
                                                      std::optional<bool> newProhibitOrder) const
{
    return SettingsNotifierState{newEmail.value_or(email), newCostumerName.value_or(costumerName),
                                 newCostumerNumber.value_or(costumerNumber),
                                 newProhibitOrder.value_or(prohibitOrder)};
}

QString SettingsNotifierState::toString() const
{
    return u"SettingsNotifierState(email: " % email % u", costumerName: "
           % (costumerName ? *costumerName : QStringLiteral("null")) % u", costumerNumber: " % costumerNumber
           % u", prohibitOrder: " % (prohibitOrder ? QStringLiteral("true") : QStringLiteral("false")) % u')';
}

size_t qHash(const SettingsNotifierState &state, size_t seed)
{
    // The presence flag is hashed along with the text, so a missing name and an empty one, which
    // compare unequal, feed different inputs; equal states always hash the same.
    return qHashMulti(seed, state.email, state.costumerName.has_value(),
                      state.costumerName.value_or(QString()), state.costumerNumber, state.prohibitOrder);
}

} // namespace kestrio
