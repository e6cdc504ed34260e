#pragma once

#include "links/model/link_collection_response.h"

#include <QCoroTask>

namespace kestrio {

// A place the links configuration is read from.
class LinkDataSource {
public:
    // Answers larger than this are refused unread.
    static constexpr qsizetype kMaxDocumentBytes = 1024 * 1024;

    virtual ~LinkDataSource() = default;
    // Never throws: every failure is an unsuccessful response.
    virtual QCoro::Task<LinkCollectionResponse> getLinks() = 0;
};

} // namespace kestrio
