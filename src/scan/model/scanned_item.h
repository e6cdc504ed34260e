#pragma once

#include "platform/json/json_object.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kestrio {

// One entry of the scan history.
struct ScannedItem {
    // The found product's barcode, or its cylinder number when it has none.
    QString barcode;
    // Typed by hand (its look-up may also match a cylinder number), not from the camera.
    bool couldBeCylinderNumber = false;
    // Local time.
    QDateTime scanTime;
    // "" when the product has no material name.
    QString productName;

    // The object of one entry in "scanned_items.json", keys in this order.
    [[nodiscard]] JsonObject toJson() const;
    // None when a key is missing, a value has another JSON type or the time does not parse.
    [[nodiscard]] static std::optional<ScannedItem> fromJson(const JsonObject &json,
                                                             QString *error = nullptr);
    // Local time without a zone: "2024-03-05T14:07:09.042", microseconds are never held.
    [[nodiscard]] static QString formatScanTime(const QDateTime &time);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const ScannedItem &, const ScannedItem &) = default;
};

[[nodiscard]] size_t qHash(const ScannedItem &item, size_t seed = 0);

} // namespace kestrio
