#pragma once

#include "crm_common/model/next_page.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// ForwardPaging: the way on from one page of a search answer. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct ForwardPagingFields {
    using Package = P;
    static constexpr const char *modelName = "ForwardPaging";

    std::optional<kestrio::records::Record<NextPageFields<P>>> next;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::optional("next", &ForwardPagingFields::next),
        };
    }
};

} // namespace crm_common
