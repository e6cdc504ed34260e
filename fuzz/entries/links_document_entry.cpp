#include "fuzz/entries/fuzz_check.h"
#include "fuzz/entries/fuzz_entries.h"
#include "links/repository/web_link_data_source.h"

namespace kestrio::fuzz {

// The fetched links document, and the cache it becomes: what the fetch adopts,
// the cache gives back unchanged.
int linksDocument(QByteArrayView data)
{
    Response response;
    response.statusCode = 200;
    response.data = data.toByteArray();
    const LinkCollectionResponse fetched = WebLinkDataSource::readResponse(response);
    KESTRIO_FUZZ_CHECK(fetched.success == fetched.collection.has_value());
    if (!fetched.collection)
        return 0;
    const std::optional<LinkCollection> cached =
        LinkCollection::fromJsonText(fetched.collection->toJsonText());
    KESTRIO_FUZZ_CHECK(cached.has_value());
    KESTRIO_FUZZ_CHECK(*cached == *fetched.collection);
    return 0;
}

} // namespace kestrio::fuzz
