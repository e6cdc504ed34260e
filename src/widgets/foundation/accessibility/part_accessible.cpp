#include "widgets/foundation/accessibility/part_accessible.h"

#include "widgets/foundation/accessibility/tell_reader.h"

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
    if (iface->isValid())
        TellReader::gone(iface);
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace kestrio
