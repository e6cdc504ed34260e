/*
 * Maps each LinkedAction to the text that names it in the links document and back, and gives each
 * one a debug name.
 */
#include "links/model/linked_action.h"

namespace kestrio {

QString linkedActionJsonText(LinkedAction action)
{
    // With no default case, the compiler can warn when an enumerator has no text. The trailing
    // empty string is reached only for a value outside the five.
    switch (action) {
    case LinkedAction::legalInformation:
        return QStringLiteral("legal_information");
    case LinkedAction::forgotPassword:
        return QStringLiteral("forgot_password");
    case LinkedAction::dataPrivacy:
        return QStringLiteral("data_privacy");
    case LinkedAction::about:
        return QStringLiteral("about");
    case LinkedAction::contact:
        return QStringLiteral("contact");
    }
    return QString();
}

std::optional<LinkedAction> linkedActionFromJsonText(const QString &text)
{
    // The reverse lookup scans kAllLinkedActions through linkedActionJsonText, so both directions
    // share one table. A new action must be added to that array as well. The comparison is exact,
    // so "About" yields none.
    for (LinkedAction action : kAllLinkedActions) {
        if (linkedActionJsonText(action) == text)
            return action;
    }
    return std::nullopt;
}

QString toString(LinkedAction action)
{
    switch (action) {
    case LinkedAction::legalInformation:
        return QStringLiteral("LinkedAction.legalInformation");
    case LinkedAction::forgotPassword:
        return QStringLiteral("LinkedAction.forgotPassword");
    case LinkedAction::dataPrivacy:
        return QStringLiteral("LinkedAction.dataPrivacy");
    case LinkedAction::about:
        return QStringLiteral("LinkedAction.about");
    case LinkedAction::contact:
        return QStringLiteral("LinkedAction.contact");
    }
    return QString();
}

} // namespace kestrio
