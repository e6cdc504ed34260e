#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kestrio {

// The five kinds of outside page the program opens.
enum class LinkedAction { legalInformation, forgotPassword, dataPrivacy, about, contact };

inline constexpr std::array<LinkedAction, 5> kAllLinkedActions{
    LinkedAction::legalInformation, LinkedAction::forgotPassword, LinkedAction::dataPrivacy,
    LinkedAction::about, LinkedAction::contact};

// The text that stands for the action in the links document ("legal_information", ...).
QString linkedActionJsonText(LinkedAction action);
// None for any text outside the five.
std::optional<LinkedAction> linkedActionFromJsonText(const QString &text);
// "LinkedAction.about".
QString toString(LinkedAction action);

} // namespace kestrio
