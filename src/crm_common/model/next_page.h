#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// NextPage: the cursor of the next page. One declaration for both CRM packages; P is the package's tag.
template <class P> struct NextPageFields {
    using Package = P;
    static constexpr const char *modelName = "NextPage";

    std::optional<QString> after;
    std::optional<QString> link;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("after", &NextPageFields::after),
            kestrio::records::optional("link", &NextPageFields::link),
        };
    }
};

} // namespace crm_common
