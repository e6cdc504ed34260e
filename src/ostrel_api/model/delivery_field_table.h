#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace ostrel_api {

// How a delivery field is held once the app has read it.
enum class DeliveryFieldKind {
    Text,     // never none: an answer item without it is dropped, the sample data give ""
    Optional, // text or none; the sample data give "" when it is missing
    Status,   // a status code, text or none; the sample data give "0" when it is missing
    Flag,     // true, false or none; the sample data give false when it is missing
    Note,     // text or none, also in the sample data
};

// Whether a field's values repeat across the items of one answer (and are
// worth sharing) or are the item's own.
enum class DeliveryFieldValues { Repeated, Unique };

// The 25 fields of one delivered item, the one list that the backend's
// record, the answer reader, the sample data and the app's delivery records
// and their text forms are made from. Columns: the app's field name, the
// backend's key, the kind, the key's place in the backend's answer (the
// order its record writes them), whether the values repeat. The rows are in
// the app's order, which is also the order of the text forms.
#define OSTREL_DELIVERY_FIELDS(X)                                                                            \
    X(materialNumber, MAT, Text, 1, Repeated)                                                                \
    X(cylinderFillingStatus, CYLSTATUS, Status, 17, Repeated)                                                \
    X(cylinderInUseStatus, INUSE_STATUS, Status, 18, Repeated)                                               \
    X(materialName, MATNAME, Optional, 2, Repeated)                                                          \
    X(direction, DIRECTION, Flag, 13, Repeated)                                                              \
    X(cylinderVolume, VOLUME, Optional, 22, Repeated)                                                        \
    X(cylinderValve, VALVE, Optional, 21, Repeated)                                                          \
    X(orderItemNumber, ORDERITEM, Optional, 15, Repeated)                                                    \
    X(shipTo, SHIPTO, Text, 0, Repeated)                                                                     \
    X(deliveryDate, DELDATE, Text, 10, Repeated)                                                             \
    X(cylinderNumber, CYLNUM, Text, 20, Unique)                                                              \
    X(carrierGas, CARRIER, Optional, 23, Repeated)                                                           \
    X(SG_UNIQUE, SG_UNIQUE, Optional, 3, Repeated)                                                           \
    X(orderNumber, ORDERNUMBER, Text, 12, Repeated)                                                          \
    X(deliverNoteNumber, DELNUMBER, Text, 11, Repeated)                                                      \
    X(customerOrderNumber, CUST_ORDER, Optional, 24, Repeated)                                               \
    X(lablineMixtureName, SG_NAME, Note, 4, Repeated)                                                        \
    X(barCode, BARCODE, Optional, 5, Unique)                                                                 \
    X(testDate, TESTDATE, Optional, 6, Repeated)                                                             \
    X(VALDATE, VALDATE, Optional, 7, Repeated)                                                               \
    X(expirationDate, SG_VALDATE, Optional, 8, Repeated)                                                     \
    X(productionDate, PRODDATE, Optional, 9, Repeated)                                                       \
    X(CUSTBARCODE, CUSTBARCODE, Optional, 14, Unique)                                                        \
    X(orderDate, ORDERDATE, Optional, 16, Repeated)                                                          \
    X(remark, REMARK, Note, 19, Repeated)

// A value as the backend's record holds it: every key may be missing.
template <DeliveryFieldKind K>
using DeliveryWireValue =
    std::conditional_t<K == DeliveryFieldKind::Flag, std::optional<bool>, std::optional<QString>>;

namespace delivery_table {

#define OSTREL_DELIVERY_PLACE(name, key, kind, place, values) place,
inline constexpr std::array kPlaces{OSTREL_DELIVERY_FIELDS(OSTREL_DELIVERY_PLACE)};
#undef OSTREL_DELIVERY_PLACE

inline constexpr std::size_t kFieldCount = kPlaces.size();

// The table's row for each place in the backend's answer.
inline constexpr std::array<std::size_t, kFieldCount> kRowAtPlace = [] {
    std::array<std::size_t, kFieldCount> rows{};
    std::array<bool, kFieldCount> taken{};
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        const auto place = static_cast<std::size_t>(kPlaces[row]);
        // Not a constant expression when two rows share a place or one lies outside.
        if (place >= kFieldCount || taken[place])
            throw "the places of the delivery fields must be 0 to 24, each once";
        taken[place] = true;
        rows[place] = row;
    }
    return rows;
}();

} // namespace delivery_table

} // namespace ostrel_api
