/*
 * Shared data-driven checks for the CRM model records, run through one package's registry.
 * roundTrip looks up a model type by its wire name in a fixed list and fills an Outcome. For
 * success rows it reads the JSON, writes it back, reads the written value again and records each
 * step; for failure rows it records the error the read returns. Each add…Rows function declares
 * QTest columns and rows, so it must run in a test's _data function. The matching check… function
 * runs in the test function itself and fetches those columns by name.
 */
#pragma once

// The read-and-write checks of the CRM models, shared by one test program
// per client package so that each instantiates one package's records only.

#include "crm_common/standard_serializers.h"
#include "crm_contacts_api/date_serializer.h"
#include "crm_contacts_api/model/association_definition.h"
#include "crm_contacts_api/model/public_associations_for_object.h"
#include "crm_contacts_api/model/simple_public_object.h"
#include "crm_contacts_api/serializers.h"
#include "crm_deals_api/date_serializer.h"
#include "crm_deals_api/model/association_definition.h"
#include "crm_deals_api/model/filter_group.h"
#include "crm_deals_api/model/public_associations_for_object.h"
#include "crm_deals_api/model/public_object_search_request.h"
#include "crm_deals_api/model/simple_public_object.h"
#include "crm_deals_api/model/simple_public_object_input_for_create.h"
#include "crm_deals_api/serializers.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

#include <QtTest>

namespace crm_model_round_trip {

using namespace kestrio;
using namespace kestrio::records;
using namespace crm_common;
using namespace Qt::StringLiterals;

// A malformed row is a mistake in the test itself, so qFatal stops the whole run instead of
// letting the row compare against a default value; the result is dereferenced only after ok().
inline JsonValue parse(const QByteArray &text)
{
    JsonParseResult parsed = JsonReader::parse(text);
    if (!parsed.ok())
        qFatal("test JSON does not parse: %s", text.constData());
    return *parsed.value;
}

// found is set once a model name matched. written is set only when both the read and the write
// succeeded. error holds the first failure from either step. equalAgain is true only when the
// second read equals the first both by operator== and by hashCode.
struct Outcome {
    bool found = false;
    std::optional<QByteArray> written;
    std::optional<RecordError> error;
    bool equalAgain = false;
};

// Reads json as the model named wire, writes it back, and reads that again.
template <class M, class P>
bool tryModel(const Registry<P> &registry, const QString &wire, const JsonValue &json, Outcome &out)
{
    // Returning false leaves out untouched, so the fold in roundTripAmong goes on to the next
    // type.
    if (M::modelName() != wire)
        return false;
    // found is set before reading so a refused input still counts as a recognised model, which
    // lets failure rows tell an unknown name from a rejected body.
    out.found = true;
    Result<M> read = registry.template deserialize<M>(json);
    if (!read) {
        out.error = read.error();
        return true;
    }
    // A write failure is recorded in the same error slot; true is still returned because the name
    // matched and no other type should be tried.
    Result<JsonValue> written = registry.serialize(read.value());
    if (!written) {
        out.error = written.error();
        return true;
    }
    // The written text is captured so rows can compare exact bytes, including key order and date
    // formatting.
    out.written = JsonWriter::write(written.value());
    // The second read takes the serialized JsonValue directly rather than reparsing the text, so
    // it checks that what the writer produces the reader accepts.
    Result<M> again = registry.template deserialize<M>(written.value());
    out.equalAgain =
        again && again.value() == read.value() && again.value().hashCode() == read.value().hashCode();
    return true;
}

// The || fold short-circuits at the first tryModel that returns true, that is the first type whose
// modelName matches; if none matches, out stays default with found false.
template <class P, class... Ms>
Outcome roundTripAmong(const Registry<P> &registry, const QString &wire, const JsonValue &json)
{
    Outcome out;
    (tryModel<Ms>(registry, wire, json, out) || ...);
    return out;
}

// A row can only name a model listed here; any other name leaves found false, and the checks fail
// on it. Each record is instantiated with P, so one test program instantiates only its own
// package's records.
template <class P> Outcome roundTrip(const Registry<P> &registry, const QString &wire, const JsonValue &json)
{
    Outcome out = roundTripAmong<
        P, Record<AssociatedIdFields<P>>, Record<AssociationSpecFields<P>>,
        Record<BatchInputSimplePublicObjectIdFields<P>>, Record<BatchReadInputSimplePublicObjectIdFields<P>>,
        Record<BatchResponseSimplePublicObjectFields<P>>,
        Record<BatchResponseSimplePublicObjectWithErrorsFields<P>>,
        Record<CollectionResponseAssociatedIdFields<P>>,
        Record<CollectionResponseSimplePublicObjectWithAssociationsForwardPagingFields<P>>,
        Record<CollectionResponseWithTotalSimplePublicObjectForwardPagingFields<P>>, Record<ErrorFields<P>>,
        Record<ErrorDetailFields<P>>, Record<FilterFields<P>>, Record<PagingFields<P>>,
        Record<PreviousPageFields<P>>, Record<PublicMergeInputFields<P>>,
        Record<PublicObjectSearchRequestFields<P>>, Record<SimplePublicObjectFields<P>>,
        Record<SimplePublicObjectBatchInputFields<P>>, Record<SimplePublicObjectInputForCreateFields<P>>,
        Record<SimplePublicObjectWithAssociationsFields<P>>, Record<StandardErrorFields<P>>>(registry, wire,
                                                                                             json);
    // This model is kept out of the list because its record may only be instantiated when
    // P::hasGdprDeleteInput; if constexpr keeps the other branch from being compiled for packages
    // without it. Both branches set found, so the row never reports an unknown model.
    if (!out.found && wire == u"PublicGdprDeleteInput") {
        // Only the contacts package has this model; the deals registry refuses it.
        if constexpr (P::hasGdprDeleteInput)
            tryModel<Record<PublicGdprDeleteInputFields<P>>>(registry, wire, json, out);
        else
            out.error = RecordError::noSerializer(wire);
        out.found = true;
    }
    return out;
}

// One timestamp is UTC without a fraction; the other has a half second and a +01:00 offset.
inline const QByteArray kTimes =
    R"("createdAt":"2024-01-02T03:04:05Z","updatedAt":"2024-01-02T03:04:05.5+01:00")";
// The writer always emits milliseconds in UTC, so 03:04:05.5+01:00 is written as 02:04:05.500Z and
// 03:04:05Z gains .000.
inline const QByteArray kTimesWritten =
    R"("createdAt":"2024-01-02T03:04:05.000Z","updatedAt":"2024-01-02T02:04:05.500Z")";

// Models read, written back and read again: the rows.
inline void addReadAndWriteRows()
{
    // These column names are the ones QFETCH uses in checkReadAndWrite, and the row lambda streams
    // values in this column order.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    const auto row = [](const char *name, const char *model, const QByteArray &input,
                        const QByteArray &written) {
        QTest::newRow(name) << QString::fromLatin1(model) << input << written;
    };
    // Absent collections are read as empty ones and then written out, so an empty body gains
    // "properties":{} and "associations":[].
    row("deal input, nothing set", "SimplePublicObjectInputForCreate", "{}",
        R"({"properties":{},"associations":[]})");
    row("search answer, total 0", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"total":0,"results":[]})", R"({"total":0,"results":[]})");
    row("search answer without results", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"total":2})", R"({"total":2,"results":[]})");
    // A null paging is dropped on write, while the next row shows that an empty paging object is
    // kept, so null and empty stay distinct.
    row("paging null", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"total":1,"paging":null})", R"({"total":1,"results":[]})");
    row("paging empty", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"total":1,"paging":{}})", R"({"total":1,"results":[],"paging":{}})");
    // Output keys follow the model's own field order rather than the input: total, results,
    // paging, and after before link.
    row("paging with next", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"paging":{"next":{"link":"l","after":"20"}},"total":30})",
        R"({"total":30,"results":[],"paging":{"next":{"after":"20","link":"l"}}})");
    row("item without properties, times in UTC", "CollectionResponseWithTotalSimplePublicObjectForwardPaging",
        R"({"total":1,"results":[{"id":"1",)" + kTimes + "}]}",
        R"({"total":1,"results":[{"id":"1","properties":{},)" + kTimesWritten + "}]}");
    // A null property value does not survive as a null entry; only email is written back.
    row("null property value is an absent entry", "SimplePublicObject",
        R"({"id":"1","properties":{"firstname":null,"email":"a@b.c"},)" + kTimes + "}",
        R"({"id":"1","properties":{"email":"a@b.c"},)" + kTimesWritten + "}");
    // History entries keep their array order, newest first here, and each timestamp gains
    // milliseconds.
    row("history in array order", "SimplePublicObject",
        R"({"id":"1",)" + kTimes
            + R"(,"propertiesWithHistory":{"email":[{"value":"b","timestamp":"2024-01-01T00:00:00Z","sourceType":"API"},)"
              R"({"value":"a","timestamp":"2023-01-01T00:00:00Z","sourceType":"CRM_UI","updatedByUserId":7}]}})",
        R"({"id":"1","properties":{},"propertiesWithHistory":{"email":[)"
        R"({"value":"b","timestamp":"2024-01-01T00:00:00.000Z","sourceType":"API"},)"
        R"({"value":"a","timestamp":"2023-01-01T00:00:00.000Z","sourceType":"CRM_UI","updatedByUserId":7}]},)"
            + kTimesWritten + "}");
    // An explicit false is written back rather than treated as absent, and it comes after the
    // times in the output.
    row("archived false is kept", "SimplePublicObject", R"({"id":"1","archived":false,)" + kTimes + "}",
        R"({"id":"1","properties":{},)" + kTimesWritten + R"(,"archived":false})");
    row("standard error, minimal", "StandardError",
        R"({"message":"m","status":"s","category":{"name":"n","httpStatus":"TOO_MANY_REQUESTS"}})",
        R"({"status":"s","category":{"name":"n","httpStatus":"TOO_MANY_REQUESTS"},"message":"m","errors":[],"context":{},"links":{}})");
    // subCategory is carried as raw JSON of any type: a string, a number and an object all come
    // back byte for byte, with the object's key order b before a kept. The row tag includes the
    // raw text so the three rows have distinct names.
    for (const char *sub : {R"("text")", "12", R"({"b":1,"a":[true]})"}) {
        const QByteArray s(sub);
        row(qPrintable(u"standard error, raw sub-category "_s + QString::fromLatin1(sub)), "StandardError",
            R"({"status":"s","category":{"name":"n","httpStatus":"OK"},"subCategory":)" + s
                + R"(,"message":"m"})",
            R"({"status":"s","category":{"name":"n","httpStatus":"OK"},"subCategory":)" + s
                + R"(,"message":"m","errors":[],"context":{},"links":{}})");
    }
    // Output order is message, correlationId, category, the reverse of the input.
    row("error, three keys", "Error", R"({"category":"c","correlationId":"x","message":"m"})",
        R"({"message":"m","correlationId":"x","category":"c"})");
    row("error detail: in_ under the key in", "ErrorDetail",
        R"({"in":"body","message":"m","context":{"a":["1"]}})",
        R"({"message":"m","in":"body","context":{"a":["1"]}})");
    row("batch response, status COMPLETE", "BatchResponseSimplePublicObject",
        R"({"status":"COMPLETE","startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:01Z","links":{}})",
        R"({"status":"COMPLETE","results":[],"startedAt":"2024-01-01T00:00:00.000Z","completedAt":"2024-01-01T00:00:01.000Z","links":{}})");
    // An empty errors list and a zero numErrors are both written back, while links:null is
    // dropped.
    row("batch with errors: empty errors and zero count kept", "BatchResponseSimplePublicObjectWithErrors",
        R"({"status":"PENDING","errors":[],"numErrors":0,"links":null,"startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:01Z"})",
        R"({"status":"PENDING","results":[],"numErrors":0,"errors":[],"startedAt":"2024-01-01T00:00:00.000Z","completedAt":"2024-01-01T00:00:01.000Z"})");
    row("batch read input, nothing set", "BatchReadInputSimplePublicObjectId", "{}",
        R"({"properties":[],"propertiesWithHistory":[],"inputs":[]})");
    row("batch input, nothing set", "BatchInputSimplePublicObjectId", "{}", R"({"inputs":[]})");
    row("association page, nothing set", "CollectionResponseAssociatedId", "{}", R"({"results":[]})");
    row("objects with associations page, nothing set",
        "CollectionResponseSimplePublicObjectWithAssociationsForwardPaging", "{}", R"({"results":[]})");
    row("paging, nothing set", "Paging", "{}", "{}");
    row("previous page without link", "PreviousPage", R"({"before":"b"})", R"({"before":"b"})");
    row("associations: empty entry, null ones left out", "SimplePublicObjectWithAssociations",
        R"({"id":"1",)" + kTimes + R"(,"associations":{"deals":{}}})",
        R"({"id":"1","properties":{},)" + kTimesWritten + R"(,"associations":{"deals":{"results":[]}}})");
    row("associations null", "SimplePublicObjectWithAssociations",
        R"({"id":"1","associations":null,)" + kTimes + "}",
        R"({"id":"1","properties":{},)" + kTimesWritten + "}");
    // The written keys come in the model's table order, value, propertyName, operator, whatever
    // order the input used.
    row("filter keys in table order", "Filter", R"({"operator":"EQ","propertyName":"email","value":"a@b.c"})",
        R"({"value":"a@b.c","propertyName":"email","operator":"EQ"})");
    // An empty query string is kept, not dropped as if absent, and missing lists are written as
    // empty ones.
    row("search request, empty query kept", "PublicObjectSearchRequest",
        R"({"limit":10,"after":0,"query":""})",
        R"({"filterGroups":[],"sorts":[],"query":"","properties":[],"limit":10,"after":0})");
    row("filter values: empty list kept", "Filter", R"({"values":[],"propertyName":"p","operator":"IN"})",
        R"({"values":[],"propertyName":"p","operator":"IN"})");
    row("association category", "AssociationSpec",
        R"({"associationTypeId":3,"associationCategory":"INTEGRATOR_DEFINED"})",
        R"({"associationCategory":"INTEGRATOR_DEFINED","associationTypeId":3})");
    // Keys the model does not know are skipped when reading, so the nested x never reaches the
    // output.
    row("unknown keys dropped", "SimplePublicObjectBatchInput", R"({"id":"1","x":{"y":2}})",
        R"({"properties":{},"id":"1"})");
}

// The current read-and-write row, through one package's registry.
template <class P> void checkReadAndWrite(const Registry<P> &registry)
{
    // These fetch the columns declared by addReadAndWriteRows; calling this without that _data
    // setup fails the fetch.
    QFETCH(QString, model);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);

    const Outcome out = roundTrip(registry, model, parse(input));
    QVERIFY2(out.found, qPrintable(model));
    // The error text is shown when the read or write failed; when it did not, the message is
    // empty.
    QVERIFY2(!out.error, qPrintable(out.error ? out.error->toString() : QString()));
    // Reached only when found is set and there is no error, which in tryModel and roundTrip means
    // written was set.
    QCOMPARE(*out.written, written);
    QVERIFY(out.equalAgain);
}

// Answers a model refuses to read: the rows.
inline void addReadFailureRows()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("input");
    // The expected kind is stored as an int column and compared to RecordError::Kind values cast
    // to int.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type");   // the model of a null-field or nested-field error
    QTest::addColumn<QString>("detail"); // its field, or the message of an argument error (when not "*")

    // The kinds are cast once so the row calls stay short.
    const int nullField = int(RecordError::Kind::NullField);
    const int nested = int(RecordError::Kind::NestedField);
    const int argument = int(RecordError::Kind::Argument);
    const int format = int(RecordError::Kind::Format);
    const auto row = [](const char *name, const char *model, const QByteArray &input, int kind,
                        const char *type, const char *detail) {
        QTest::newRow(name) << QString::fromLatin1(model) << input << kind << QString::fromLatin1(type)
                            << QString::fromLatin1(detail);
    };
    const char *search = "CollectionResponseWithTotalSimplePublicObjectForwardPaging";

    // A missing required field gives NullField, naming the outer model and the field name.
    row("search answer without total", search, R"({"results":[]})", nullField, search, "total");
    // The results item fails first, so the reported cause is the item's missing createdAt rather
    // than the outer missing total.
    row("item failure before missing total", search,
        R"({"results":[{"id":"1","updatedAt":"2024-01-01T00:00:00Z"}]})", nullField, "SimplePublicObject",
        "createdAt");
    row("next page without after", search, R"({"total":1,"paging":{"next":{}}})", nullField, "NextPage",
        "after");
    // A detail of "*" tells checkReadFailure not to compare the message; an empty type goes
    // unchecked for argument errors.
    row("total as text", search, R"({"total":"1"})", argument, "", "*");
    row("total with a fraction", search, R"({"total":1.0})", argument, "", "*");
    row("body is an array", search, "[]", argument, "", "*");
    row("id as a number", "SimplePublicObject", R"({"id":1,)" + kTimes + "}", argument, "", "*");
    row("archived as text", "SimplePublicObject", R"({"id":"1","archived":"false",)" + kTimes + "}", argument,
        "", "*");
    row("property value a number", "SimplePublicObject", R"({"id":"1","properties":{"n":1},)" + kTimes + "}",
        argument, "", "*");
    row("null in a history list", "SimplePublicObject",
        R"({"id":"1","propertiesWithHistory":{"a":[null]},)" + kTimes + "}", argument, "", "*");
    // An unparsable date string gives a Format error, while a number where a date belongs gives an
    // Argument error in the next row.
    row("date-time not ISO", "SimplePublicObject",
        R"({"id":"1","createdAt":"yesterday","updatedAt":"2024-01-01"})", format, "", "*");
    row("date-time a number", "SimplePublicObject", R"({"id":"1","createdAt":5,"updatedAt":"2024-01-01"})",
        argument, "", "*");
    row("history entry without sourceType", "SimplePublicObject",
        R"({"id":"1","propertiesWithHistory":{"a":[{"value":"v","timestamp":"2024-01-01T00:00:00Z"}]},)"
            + kTimes + "}",
        nullField, "ValueWithTimestamp", "sourceType");
    // With both category and status missing, the row expects a NestedField cause naming category.
    row("standard error without category, nor status", "StandardError", R"({"message":"m"})", nested,
        "StandardError", "category");
    row("category without status", "StandardError", R"({"status":"s","category":{"name":"n"},"message":"m"})",
        nullField, "ErrorCategory", "httpStatus");
    // For enum values the argument message is the raw text, so "429" and the lower-case name are
    // refused and reported verbatim.
    row("status number as text", "StandardError",
        R"({"status":"s","category":{"name":"n","httpStatus":"429"},"message":"m"})", argument, "", "429");
    row("status name in lower case", "StandardError",
        R"({"status":"s","category":{"name":"n","httpStatus":"too_many_requests"},"message":"m"})", argument,
        "", "too_many_requests");
    row("error sub-category a number", "Error",
        R"({"message":"m","correlationId":"c","category":"k","subCategory":1})", argument, "", "*");
    row("error without message and correlation id", "Error", R"({"category":"k"})", nullField, "Error",
        "message");
    row("batch status in lower case", "BatchResponseSimplePublicObject",
        R"({"status":"complete","startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:00Z"})",
        argument, "", "complete");
    // Here detail is an empty string, not "*", so the message must be exactly empty.
    row("batch status a number", "BatchResponseSimplePublicObject",
        R"({"status":3,"startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:00Z"})", argument,
        "", "");
    row("batch without status and startedAt", "BatchResponseSimplePublicObject", "{}", nullField,
        "BatchResponseSimplePublicObject", "status");
    row("batch status null", "BatchResponseSimplePublicObject",
        R"({"status":null,"startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:00Z"})",
        nullField, "BatchResponseSimplePublicObject", "status");
    row("batch without startedAt", "BatchResponseSimplePublicObject", R"({"status":"PENDING"})", nullField,
        "BatchResponseSimplePublicObject", "startedAt");
    // An error inside the nested errors list is reported as a NestedField of StandardError, not of
    // the batch itself.
    row("batch error inside errors", "BatchResponseSimplePublicObjectWithErrors",
        R"({"status":"PENDING","errors":[{"status":"s","message":"m"}],"startedAt":"2024-01-01T00:00:00Z","completedAt":"2024-01-01T00:00:00Z"})",
        nested, "StandardError", "category");
    row("operator in lower case", "Filter", R"({"propertyName":"p","operator":"eq"})", argument, "", "eq");
    // The field is reported by its C++ name operator_, not by its JSON key operator.
    row("operator missing", "Filter", R"({"propertyName":"p"})", nullField, "Filter", "operator_");
    row("search request without after", "PublicObjectSearchRequest", R"({"limit":10})", nullField,
        "PublicObjectSearchRequest", "after");
    row("merge with one id", "PublicMergeInput", R"({"primaryObjectId":"1"})", nullField, "PublicMergeInput",
        "objectIdToMerge");
    // A null associations map is accepted in the success rows, but a null entry inside it is an
    // Argument error.
    row("association entry null", "SimplePublicObjectWithAssociations",
        R"({"id":"1","associations":{"deals":null},)" + kTimes + "}", argument, "", "*");
    // The missing type is reported by the innermost record, AssociatedId, three levels down.
    row("associated id without type deep inside", "SimplePublicObjectWithAssociations",
        R"({"id":"1","associations":{"deals":{"results":[{"id":"2"}]}},)" + kTimes + "}", nullField,
        "AssociatedId", "type");
    row("object with associations without id and createdAt", "SimplePublicObjectWithAssociations", "{}",
        nullField, "SimplePublicObjectWithAssociations", "id");
    row("association category unknown", "AssociationSpec",
        R"({"associationCategory":"HUBSPOT","associationTypeId":3})", argument, "", "HUBSPOT");
}

// The current read-failure row, through one package's registry.
template <class P> void checkReadFailure(const Registry<P> &registry)
{
    // These fetch the columns declared by addReadFailureRows.
    QFETCH(QString, model);
    QFETCH(QByteArray, input);
    QFETCH(int, kind);
    QFETCH(QString, type);
    QFETCH(QString, detail);

    const Outcome out = roundTrip(registry, model, parse(input));
    QVERIFY2(out.found, qPrintable(model));
    // On an unexpected success the written text becomes the failure message.
    QVERIFY2(out.error, out.written ? out.written->constData() : "");
    // Format failures are reported directly as Format; every other expected kind arrives wrapped
    // in a Deserialization error.
    if (kind == int(RecordError::Kind::Format))
        QCOMPARE(out.error->kind(), RecordError::Kind::Format);
    else
        QCOMPARE(out.error->kind(), RecordError::Kind::Deserialization);
    // The cause carries the specific kind, together with its type, field or message.
    const RecordError &cause = out.error->cause();
    QCOMPARE(int(cause.kind()), kind);
    // Type and field are compared only for NullField and NestedField. Argument messages are
    // compared unless the row used "*", and Format errors are checked by kind alone.
    if (kind == int(RecordError::Kind::NullField) || kind == int(RecordError::Kind::NestedField)) {
        QCOMPARE(cause.type(), type);
        QCOMPARE(cause.field(), detail);
    } else if (kind == int(RecordError::Kind::Argument) && detail != u"*") {
        QCOMPARE(cause.message(), detail);
    }
}

} // namespace crm_model_round_trip
