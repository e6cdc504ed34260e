/*
 * Describes the body of the login request: a customer number, a password and a user email, all
 * optional text and paired with their keys in fields(). Callers build it through the Record and
 * Builder aliases.
 */
#pragma once

#include "ostrel_api/ostrel_api_package.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace ostrel_api {

struct OEOrderPortletLoginMobPostRequestFields {
    using Package = OstrelApiPackage;
    static constexpr const char *modelName = "OEOrderPortletLoginMobPostRequest";

    // Text, the same type as the login reply's customernumber member.
    std::optional<QString> customernumber;
    std::optional<QString> password;
    std::optional<QString> useremail;

    static constexpr auto fields()
    {
        using F = OEOrderPortletLoginMobPostRequestFields;
        return std::tuple{
            kestrio::records::optional("customernumber", &F::customernumber),
            kestrio::records::optional("password", &F::password),
            kestrio::records::optional("useremail", &F::useremail),
        };
    }
};

using OEOrderPortletLoginMobPostRequest = kestrio::records::Record<OEOrderPortletLoginMobPostRequestFields>;
using OEOrderPortletLoginMobPostRequestBuilder =
    kestrio::records::Builder<OEOrderPortletLoginMobPostRequestFields>;

} // namespace ostrel_api
