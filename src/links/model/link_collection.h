#pragma once

#include "links/model/linked_action_links.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kestrio {

// The links configuration: per link kind, its addresses. Only the first entry of an
// action counts.
struct LinkCollection {
    QList<LinkedActionLinks> actions;

    [[nodiscard]] JsonObject toJson() const;
    // Compact UTF-8 text of toJson(): the cache file's content.
    [[nodiscard]] QByteArray toJsonText() const;
    // Rejects the whole document on any missing, null or mistyped key, an unknown
    // action text or an array element that is not an object.
    [[nodiscard]] static std::optional<LinkCollection> fromJson(const JsonObject &json,
                                                                QString *error = nullptr);
    [[nodiscard]] static std::optional<LinkCollection> fromJsonText(QByteArrayView utf8,
                                                                    QString *error = nullptr);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const LinkCollection &, const LinkCollection &) = default;
};

size_t qHash(const LinkCollection &collection, size_t seed = 0);

} // namespace kestrio
