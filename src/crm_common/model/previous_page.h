#pragma once

#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// PreviousPage: the cursor of the previous page. One declaration for both CRM packages; P is the package's
// tag.
template <class P> struct PreviousPageFields {
    using Package = P;
    static constexpr const char *modelName = "PreviousPage";

    std::optional<QString> before;
    std::optional<QString> link;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::required("before", &PreviousPageFields::before),
            kestrio::records::optional("link", &PreviousPageFields::link),
        };
    }
};

} // namespace crm_common
