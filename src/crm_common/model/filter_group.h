#pragma once

#include "crm_common/model/filter.h"
#include "platform/records/record.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace crm_common {

// FilterGroup: one group of search filters. One declaration for both CRM packages; P is the package's tag.
template <class P> struct FilterGroupFields {
    using Package = P;
    static constexpr const char *modelName = "FilterGroup";

    QList<kestrio::records::Record<FilterFields<P>>> filters;

    static constexpr auto fields()
    {
        return std::tuple{
            kestrio::records::always("filters", &FilterGroupFields::filters),
        };
    }
};

} // namespace crm_common
