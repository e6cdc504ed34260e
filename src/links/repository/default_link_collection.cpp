/*
 * Builds the built-in collection with one "default"/"en" address for each of the five link kinds,
 * using the maker's site and contact form. The about and data-privacy kinds both point to the
 * privacy-policy page.
 */
#include "links/repository/default_link_collection.h"

namespace kestrio {

LinkCollection defaultLinkCollection()
{
    const auto one = [](LinkedAction action, const QString &url) {
        return LinkedActionLinks{action, {ActionLink{QStringLiteral("default"), QStringLiteral("en"), url}}};
    };
    const QString privacy = kMakerSiteUrl % u"/en/privacy-policy";
    return LinkCollection{{
        one(LinkedAction::about, privacy),
        one(LinkedAction::dataPrivacy, privacy),
        one(LinkedAction::legalInformation, kMakerSiteUrl % u"/en/imprint"),
        one(LinkedAction::forgotPassword, kMakerSiteUrl % u"/c/portal/login"),
        one(LinkedAction::contact, QString(kContactFormUrl)),
    }};
}

} // namespace kestrio
