#pragma once

#include "platform/json/json_object.h"

#include <QString>

#include <optional>

namespace kestrio {

// One address of a link kind, for one sales organisation ("default": any) and language.
struct ActionLink {
    QString vkorg;
    QString language;
    QString url;

    [[nodiscard]] JsonObject toJson() const;
    // Every key required as a string; other keys are ignored.
    [[nodiscard]] static std::optional<ActionLink> fromJson(const JsonObject &json, QString *error = nullptr);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ActionLink &, const ActionLink &) = default;
};

size_t qHash(const ActionLink &link, size_t seed = 0);

} // namespace kestrio
