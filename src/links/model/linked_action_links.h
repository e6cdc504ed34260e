#pragma once

#include "links/model/action_link.h"
#include "links/model/linked_action.h"

#include <QList>

namespace kestrio {

// The addresses of one link kind, in document order (the fall-backs depend on it).
struct LinkedActionLinks {
    LinkedAction action = LinkedAction::legalInformation;
    QList<ActionLink> urls;

    [[nodiscard]] JsonObject toJson() const;
    [[nodiscard]] static std::optional<LinkedActionLinks> fromJson(const JsonObject &json,
                                                                   QString *error = nullptr);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const LinkedActionLinks &, const LinkedActionLinks &) = default;
};

size_t qHash(const LinkedActionLinks &links, size_t seed = 0);

} // namespace kestrio
