/*
 * Builds the serializer registry for one CRM package from the model headers it includes. Each
 * record type and enumeration is registered under the package tag P, the GDPR-delete record is
 * added only when P asks for it, and the package's Date and QDateTime come last.
 */
#pragma once

#include "crm_common/model/associated_id.h"
#include "crm_common/model/association_definition.h"
#include "crm_common/model/batch_input_simple_public_object_batch_input.h"
#include "crm_common/model/batch_input_simple_public_object_id.h"
#include "crm_common/model/batch_input_simple_public_object_input_for_create.h"
#include "crm_common/model/batch_read_input_simple_public_object_id.h"
#include "crm_common/model/batch_response_simple_public_object.h"
#include "crm_common/model/batch_response_simple_public_object_with_errors.h"
#include "crm_common/model/collection_response_associated_id.h"
#include "crm_common/model/collection_response_simple_public_object_with_associations_forward_paging.h"
#include "crm_common/model/collection_response_with_total_simple_public_object_forward_paging.h"
#include "crm_common/model/error.h"
#include "crm_common/model/error_category.h"
#include "crm_common/model/error_detail.h"
#include "crm_common/model/filter.h"
#include "crm_common/model/filter_group.h"
#include "crm_common/model/forward_paging.h"
#include "crm_common/model/next_page.h"
#include "crm_common/model/paging.h"
#include "crm_common/model/previous_page.h"
#include "crm_common/model/public_associations_for_object.h"
#include "crm_common/model/public_gdpr_delete_input.h"
#include "crm_common/model/public_merge_input.h"
#include "crm_common/model/public_object_id.h"
#include "crm_common/model/public_object_search_request.h"
#include "crm_common/model/simple_public_object.h"
#include "crm_common/model/simple_public_object_batch_input.h"
#include "crm_common/model/simple_public_object_id.h"
#include "crm_common/model/simple_public_object_input.h"
#include "crm_common/model/simple_public_object_input_for_create.h"
#include "crm_common/model/simple_public_object_with_associations.h"
#include "crm_common/model/standard_error.h"
#include "crm_common/model/value_with_timestamp.h"
#include "platform/records/date.h"
#include "platform/records/registry.h"

namespace crm_common {

// The serializers of one CRM package: every model and enumeration of the
// package in alphabetical order, its Date and the ISO-8601 date-time.
// P::hasGdprDeleteInput tells whether the package carries PublicGdprDeleteInput.
template <class P> kestrio::records::Registry<P> makeStandardSerializers()
{
    using kestrio::records::Record;
    // The template keyword is needed because Registry<P> depends on P. The first batch stops at
    // PublicAssociationsForObject so that the optional GDPR record, if added, keeps its
    // alphabetical place before PublicMergeInput. Each enumeration follows the record that
    // declares it.
    auto registry = kestrio::records::Registry<P>::template of<
        Record<AssociatedIdFields<P>>, Record<AssociationSpecFields<P>>,
        typename AssociationSpecAssociationCategoryEnumOf<P>::Value,
        Record<BatchInputSimplePublicObjectBatchInputFields<P>>,
        Record<BatchInputSimplePublicObjectIdFields<P>>,
        Record<BatchInputSimplePublicObjectInputForCreateFields<P>>,
        Record<BatchReadInputSimplePublicObjectIdFields<P>>, Record<BatchResponseSimplePublicObjectFields<P>>,
        typename BatchResponseSimplePublicObjectStatusEnumOf<P>::Value,
        Record<BatchResponseSimplePublicObjectWithErrorsFields<P>>,
        typename BatchResponseSimplePublicObjectWithErrorsStatusEnumOf<P>::Value,
        Record<CollectionResponseAssociatedIdFields<P>>,
        Record<CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields<P>>,
        Record<CollectionResponseWithTotalSimplePublicObjectForwardPagingFields<P>>, Record<ErrorFields<P>>,
        Record<ErrorCategoryFields<P>>, typename ErrorCategoryHttpStatusEnumOf<P>::Value,
        Record<ErrorDetailFields<P>>, Record<FilterFields<P>>, Record<FilterGroupFields<P>>,
        typename FilterOperator_EnumOf<P>::Value, Record<ForwardPagingFields<P>>, Record<NextPageFields<P>>,
        Record<PagingFields<P>>, Record<PreviousPageFields<P>>,
        Record<PublicAssociationsForObjectFields<P>>>();
    // This is a compile-time branch, so P must provide hasGdprDeleteInput as a constant
    // expression. When it is false, PublicGdprDeleteInputFields<P> is never named in an add call,
    // and the package registers one model fewer.
    if constexpr (P::hasGdprDeleteInput)
        registry.template add<Record<PublicGdprDeleteInputFields<P>>>();
    // The remaining models follow in alphabetical order, then the package's Date and QDateTime,
    // which serve date-time members such as createdAt, updatedAt and timestamp. A model added
    // under model/ must also be named in one of these lists to be registered.
    registry.template add<Record<PublicMergeInputFields<P>>, Record<PublicObjectIdFields<P>>,
                          Record<PublicObjectSearchRequestFields<P>>, Record<SimplePublicObjectFields<P>>,
                          Record<SimplePublicObjectBatchInputFields<P>>,
                          Record<SimplePublicObjectIdFields<P>>, Record<SimplePublicObjectInputFields<P>>,
                          Record<SimplePublicObjectInputForCreateFields<P>>,
                          Record<SimplePublicObjectWithAssociationsFields<P>>, Record<StandardErrorFields<P>>,
                          Record<ValueWithTimestampFields<P>>, kestrio::records::Date<P>, QDateTime>();
    // The registry is returned by value, with every registration made above already in it.
    return registry;
}

} // namespace crm_common
