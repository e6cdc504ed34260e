#pragma once

#include "common/user_data_notifier.h"
#include "platform/state/provider_container.h"
#include "repo/fake_repository_api.h"
#include "repo/provider/provider.h"
#include "repo/repositories/documents_repository.h"
#include "repo/repositories/product_repository.h"

#include <memory>

namespace kestrio::test {

// The one cylinder the product page's backend delivers.
inline DeliveryElement pageCylinder()
{
    using namespace Qt::StringLiterals;
    DeliveryElement e;
    e.materialNumber = u"102532101"_s;
    e.materialName = u"Argon 4.6"_s;
    e.shipTo = u"4711"_s;
    e.deliveryDate = u"20240105"_s;
    e.cylinderNumber = u"C-102532101"_s;
    e.orderNumber = u"O-1"_s;
    e.customerOrderNumber = u"PO-1"_s;
    e.deliverNoteNumber = u"N"_s;
    e.barCode = u"B-102532101"_s;
    e.direction = true;
    return e;
}

// A product repository over a backend that answers when the test says, and a
// user without roles, as the container's providers.
struct ProductPageRepository {
    std::shared_ptr<FakeRepositoryApi> api = std::make_shared<FakeRepositoryApi>();
    std::shared_ptr<ProductRepository> repository = std::make_shared<ProductRepository>(
        api, std::make_shared<DocumentsRepository>(api, RepositoryTiming::documents()),
        [](const QString &, UserTaskType, UserApiErrorType) {}, RepositoryTiming::products());
    std::shared_ptr<UserDataNotifier> user = std::make_shared<UserDataNotifier>(nullptr);

    explicit ProductPageRepository(ProviderContainer &container)
    {
        user->setUserData(UserData{});
        container.overrideWithValue(productRepositoryProvider, repository);
        container.overrideWithValue(userDataNotifierProvider, user);
    }
};

} // namespace kestrio::test
