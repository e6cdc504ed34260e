#pragma once

#include "links/model/link_collection.h"

namespace kestrio {

// The maker's web site and the contact form, for the built-in links.
inline constexpr QLatin1StringView kMakerSiteUrl{"https://www.ostrel.example"};
inline constexpr QLatin1StringView kContactFormUrl{"https://share.hsforms.com/1Ostrel0Contact0Form0Kestrio"};

// The links used whenever no fetched or cached configuration is at hand: one
// "default"/"en" address per link kind.
LinkCollection defaultLinkCollection();

} // namespace kestrio
