/*
 * Disposes once: sets the flag, runs onDispose, and ignores later calls.
 */
#include "platform/state/notifier_base.h"

namespace kestrio {

void NotifierBase::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    onDispose();
}

} // namespace kestrio
