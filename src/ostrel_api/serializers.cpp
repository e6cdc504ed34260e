/*
 * Builds the backend client's single serializer registry from a list of types. The list covers
 * every request, reply and nested record of the model headers, each QList type those records hold,
 * Date and QDateTime. Callers get it through standardSerializers, and OstrelApi keeps a pointer to
 * it.
 */
#include "ostrel_api/serializers.h"

#include <QDateTime>

namespace ostrel_api {

const Serializers &standardSerializers()
{
    // A function-local static, so it is built on the first call (thread-safely under C++11 rules)
    // and every later call returns the same object. Registry::of receives exactly the types named
    // here, so a new record or list type must be added to this list.
    static const Serializers registry = Serializers::of<
        OEOrderPortletBarcodesMobPost200Response, OEOrderPortletBarcodesMobPost200ResponseContainerInner,
        OEOrderPortletBarcodesMobPostRequest, OEOrderPortletChangeBarcodeMobPost200Response,
        OEOrderPortletChangeBarcodeMobPostRequest, OEOrderPortletCreateMobPost200Response,
        OEOrderPortletCreateMobPostRequest, OEOrderPortletCreateMobPostRequestItemsInner,
        OEOrderPortletHistoryMobPost200Response, OEOrderPortletHistoryMobPost200ResponseHistoriesInner,
        OEOrderPortletHistoryMobPostRequest, OEOrderPortletLoginMobPost200Response,
        OEOrderPortletLoginMobPost200ResponseOrganisationsInner,
        OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner,
        OEOrderPortletLoginMobPostRequest, OEOrderPortletQelvodocsBatchMobPost200Response,
        OEOrderPortletQelvodocsBatchMobPost200ResponseDocumentsInner,
        OEOrderPortletQelvodocsBatchMobPostRequest, OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner,
        OEOrderPortletQelvodocsMobPost200Response, OEOrderPortletQelvodocsMobPostRequest,
        // The list types the records use.
        QList<OEOrderPortletBarcodesMobPost200ResponseContainerInner>,
        QList<OEOrderPortletCreateMobPostRequestItemsInner>,
        QList<OEOrderPortletHistoryMobPost200ResponseHistoriesInner>,
        QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInner>, QList<QString>,
        QList<OEOrderPortletLoginMobPost200ResponseOrganisationsInnerShipToPartiesInner>,
        QList<OEOrderPortletQelvodocsBatchMobPost200ResponseDocumentsInner>,
        QList<OEOrderPortletQelvodocsBatchMobPostRequestMaterialsInner>, Date, QDateTime>();
    // Returned by reference; callers keep the address, which stays valid until static destruction.
    return registry;
}

} // namespace ostrel_api
