/*
 * Renders a DeliveryElement as text, one part per field, in the field table's order.
 */
#include "api/model/delivery_element.h"

#include "platform/text/optional_text.h"

#include <QStringList>

namespace kestrio {

QString DeliveryElement::toString() const
{
    // The macro expands once per table row, stringifying the member name.
    const QStringList parts{
#define KESTRIO_DELIVERY_TEXT(name, key, kind, place, values) QStringLiteral(#name ": ") % fieldText(name),
        OSTREL_DELIVERY_FIELDS(KESTRIO_DELIVERY_TEXT)
#undef KESTRIO_DELIVERY_TEXT
    };
    return QStringLiteral("DeliveryElement{") % parts.join(QStringLiteral(", ")) % u'}';
}

} // namespace kestrio
