#pragma once

#include "links/repository/link_data_source.h"

#include <functional>

namespace kestrio::test {

// A links web source whose answers the test decides; counts its calls.
class FakeLinkWebSource : public LinkDataSource {
public:
    std::function<LinkCollectionResponse()> answer = [] { return LinkCollectionResponse::failed(); };
    // Runs at the call, before the answer: lets a test look at the state a fetch starts from.
    std::function<void()> onCall;
    int calls = 0;

    QCoro::Task<LinkCollectionResponse> getLinks() override
    {
        ++calls;
        if (onCall)
            onCall();
        co_return answer();
    }
};

} // namespace kestrio::test
