#pragma once

#include "crm_common/model/next_page.h"
#include "crm_common/model/previous_page.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// Paging: the cursors of the next and of the previous page. One declaration for both CRM packages; P is the
// package's tag.
template <class P> struct PagingFields {
    using Package = P;
    static constexpr const char *modelName = "Paging";

    std::optional<kestrio::records::Record<NextPageFields<P>>> next;
    std::optional<kestrio::records::Record<PreviousPageFields<P>>> prev;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::optional("next", &PagingFields::next),
            kestrio::records::optional("prev", &PagingFields::prev),
        };
    }
};

} // namespace crm_common
