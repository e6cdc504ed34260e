#pragma once

#include "scan/model/scanned_item.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace kestrio {

// The whole scan history, newest first.
struct ScannedItems {
    QList<ScannedItem> scannedItems;

    [[nodiscard]] static ScannedItems empty() { return {}; }

    [[nodiscard]] JsonObject toJson() const;
    // The file's text: compact, keys in their fixed order.
    [[nodiscard]] QByteArray toJsonText() const;
    [[nodiscard]] static std::optional<ScannedItems> fromJson(const JsonObject &json,
                                                              QString *error = nullptr);
    // None unless the text is one JSON object of the file's form.
    [[nodiscard]] static std::optional<ScannedItems> fromJsonText(QByteArrayView utf8,
                                                                  QString *error = nullptr);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const ScannedItems &, const ScannedItems &) = default;
};

[[nodiscard]] size_t qHash(const ScannedItems &items, size_t seed = 0);

} // namespace kestrio
