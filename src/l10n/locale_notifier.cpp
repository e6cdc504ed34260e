/*
 * Hands out the single LocaleNotifier, a function-local static created on first use.
 */
#include "l10n/locale_notifier.h"

namespace kestrio {

LocaleNotifier &LocaleNotifier::instance()
{
    static LocaleNotifier notifier;
    return notifier;
}

} // namespace kestrio
