#pragma once

#include "api/model/delivery_elements.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kestrio {

// What the deliveries answer gave: its usable items, or why it gave none.
struct DeliveriesAnswer {
    std::optional<DeliveryElements> elements;
    // Set when the body is not JSON at all (rather than JSON of the wrong shape).
    bool notJson = false;
    QString error;
};

// Reads the backend's deliveries answer ({"container": [delivery, ...]})
// straight into DeliveryElements in one pass, without a JSON tree or a record
// per delivery: the answer of a large customer holds tens of thousands.
//
// It accepts and refuses exactly what the client package's reader and the
// live strategy's mapping do: strict JSON; null members as absent and unknown
// keys ignored; of repeated keys the last one counts; a value of the wrong
// type, a null in the list or a list item that is no object spoils the whole
// answer; an item without ship-to, order number, material, delivery note,
// delivery date or cylinder number is left out. Repeated short texts come
// out as one shared string each (cylinder numbers and barcodes, unique per
// item, are not pooled).
class DeliveriesAnswerReader {
public:
    [[nodiscard]] static DeliveriesAnswer read(QByteArrayView body);
};

} // namespace kestrio
