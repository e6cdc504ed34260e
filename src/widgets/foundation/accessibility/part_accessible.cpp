#include "widgets/foundation/accessibility/part_accessible.h"

namespace kestrio {

void PartAccessible::end(QAccessible::Id id)
{
    QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
    if (!iface)
        return;
    // Qt's bridge tells only of a valid object, and asks it for its parent as it does: the
    // part may be gone already.
    if (auto *part = dynamic_cast<PartAccessible *>(iface))
        part->m_ending = true;
    if (QAccessible::isActive() && iface->isValid()) {
        QAccessibleEvent gone(iface, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace kestrio
