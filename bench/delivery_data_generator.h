#pragma once

#include "api/model/delivery_element.h"
#include "api/model/qelvo_docs_data_with_identifier.h"

#include <QByteArray>
#include <QList>

namespace kestrio::bench {

// Deliveries answers shaped like a large customer's: a few hundred materials,
// some special gases, dozens of ship-to addresses, orders of a few items,
// three years of delivery dates; cylinder numbers and barcodes unique. The
// same count always gives the same data.
class DeliveryDataGenerator {
public:
    // The backend's answer body: {"container": [{"MAT": ..., ...}, ...]}.
    [[nodiscard]] static QByteArray body(int count);
    // The same items as the client decodes them.
    [[nodiscard]] static QList<DeliveryElement> elements(int count);
    // Documents for every distinct product of those items.
    [[nodiscard]] static QList<QelvoDocsDataWithIdentifier> documents(int count);
};

} // namespace kestrio::bench
