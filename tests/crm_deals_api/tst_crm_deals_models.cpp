/*
 * Checks the deals package's models: the shared round-trip rows against its registry, and build
 * errors for missing required fields. It also covers the toString text form, exact JSON bodies for
 * a deal input and a search request, value equality and hashing, and the contents of both
 * packages' registries. The static assertions at the top prove at compile time that the contacts
 * and deals packages define separate types under the same model names. Values from one package
 * therefore cannot be compared with the other's.
 */
#include "support/crm_model_round_trip.h"
#include "support/registered_test.h"

#include <concepts>

using namespace crm_model_round_trip;

// equality_comparable_with is false when no operator== joins the two types, so this holds only
// while neither package declares a comparison with the other's copy.
static_assert(
    !std::equality_comparable_with<crm_contacts_api::SimplePublicObject, crm_deals_api::SimplePublicObject>,
    "the two packages' copies of a model must not compare");
static_assert(!std::is_same_v<crm_contacts_api::AssociationSpecAssociationCategoryEnum,
                              crm_deals_api::AssociationSpecAssociationCategoryEnum>);
static_assert(!std::is_same_v<crm_contacts_api::Date, crm_deals_api::Date>);

// The models of the deals package read, written back and read again, built,
// compared and written as text; the two packages' registries.
class TestCrmDealsModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAndWrite_data() { addReadAndWriteRows(); }
    void readAndWrite() { checkReadAndWrite(crm_deals_api::standardSerializers()); }
    void readFailures_data() { addReadFailureRows(); }
    void readFailures() { checkReadFailure(crm_deals_api::standardSerializers()); }
    void gdprDeleteInput();
    void buildErrors();
    void textForms();
    void dealInputBody();
    void searchRequestBody();
    void equalityAndHash();
    void registries();
};

// Only the contacts package has this model; the deals registry refuses it.
void TestCrmDealsModels::gdprDeleteInput()
{
    // An empty object is enough, since the expected error concerns the registry lookup rather than
    // any member.
    QCOMPARE(roundTrip(crm_deals_api::standardSerializers(), u"PublicGdprDeleteInput"_s, parse("{}"))
                 .error->kind(),
             RecordError::Kind::NoSerializer);
}

void TestCrmDealsModels::buildErrors()
{
    using namespace crm_deals_api;

    // With nothing set, the missing required to is reported as a NestedField error whose inner
    // error names the field of PublicObjectId that was null.
    PublicAssociationsForObjectBuilder association;
    Result<PublicAssociationsForObject> built = association.build();
    QVERIFY(!built);
    QCOMPARE(built.error().kind(), RecordError::Kind::NestedField);
    QCOMPARE(built.error().type(), u"PublicAssociationsForObject"_s);
    QCOMPARE(built.error().field(), u"to"_s);
    QCOMPARE(built.error().inner()->toString(),
             u"Tried to build class \"PublicObjectId\" with null for non-nullable field \"id\"."_s);

    // With both required fields missing, associationCategory is reported. Setting only
    // associationTypeId still reports it, and associationTypeId comes up only once the category is
    // set and the id cleared, so the category is checked first.
    AssociationSpecBuilder spec;
    QCOMPARE(spec.build().error().field(), u"associationCategory"_s);
    spec->associationTypeId = 3;
    QCOMPARE(spec.build().error().field(), u"associationCategory"_s);
    spec->associationTypeId.reset();
    spec->associationCategory = AssociationSpecAssociationCategoryEnum::USER_DEFINED;
    QCOMPARE(spec.build().error().field(), u"associationTypeId"_s);

    // Deal inputs never fail: their lists and maps start empty.
    QVERIFY(SimplePublicObjectInputForCreateBuilder().build());

    // A failed build keeps what was set.
    Builder<StandardErrorFields<Package>> standardError;
    standardError->message = u"m"_s;
    // category is reported although message was set, and the builder still holds message
    // afterwards, so it can be completed and built again.
    QCOMPARE(standardError.build().error().field(), u"category"_s);
    QCOMPARE(standardError->message, std::optional<QString>(u"m"_s));
}

void TestCrmDealsModels::textForms()
{
    using namespace crm_contacts_api;
    // Uses the contacts package's copies. toString writes "Name {", then one name=value line per
    // field indented two spaces with a trailing comma, and writes enums by their value name.
    const AssociationSpec spec = AssociationSpec::make([](auto &b) {
                                     b->associationCategory =
                                         AssociationSpecAssociationCategoryEnum::HUBSPOT_DEFINED;
                                     b->associationTypeId = 3;
                                 }).value();
    QCOMPARE(spec.toString(),
             u"AssociationSpec {\n  associationCategory=HUBSPOT_DEFINED,\n  associationTypeId=3,\n}"_s);

    // A nested record is indented two more spaces per level, and a list is written in brackets
    // with its first element starting right after types=[.
    const PublicAssociationsForObject association =
        PublicAssociationsForObject::make([&](auto &b) {
            b->to = Record<PublicObjectIdFields<Package>>::make([](auto &to) { to->id = u"1501"_s; }).value();
            b->types = {spec};
        }).value();
    QCOMPARE(association.toString(), u"PublicAssociationsForObject {\n"
                                     "  to=PublicObjectId {\n"
                                     "    id=1501,\n"
                                     "  },\n"
                                     "  types=[AssociationSpec {\n"
                                     "    associationCategory=HUBSPOT_DEFINED,\n"
                                     "    associationTypeId=3,\n"
                                     "  }],\n"
                                     "}"_s);

    // Field names, not wire keys.
    const auto detail = Record<ErrorDetailFields<Package>>::make([](auto &b) {
                            b->message = u"m"_s;
                            b->in_ = u"body"_s;
                        }).value();
    QCOMPARE(detail.toString(), u"ErrorDetail {\n  message=m,\n  in_=body,\n}"_s);
}

void TestCrmDealsModels::dealInputBody()
{
    using namespace crm_deals_api;
    // The property value is itself JSON text holding escaped quotes, so writing it escapes twice:
    // the characters \"hi\" in the value become \\\"hi\\\" on the wire, each backslash doubled and
    // each quote escaped.
    const QString description =
        QStringLiteral("{\"customerNumber\":\"4711\",\"text\":\"He said \\\"hi\\\"\"}");
    const auto to = Record<PublicObjectIdFields<Package>>::make([](auto &b) { b->id = u"1501"_s; }).value();
    const AssociationSpec spec = AssociationSpec::make([](auto &b) {
                                     b->associationCategory =
                                         AssociationSpecAssociationCategoryEnum::HUBSPOT_DEFINED;
                                     b->associationTypeId = 3;
                                 }).value();
    // The properties appear in the body in insertion order: description leads, though
    // alphabetically dealname would come first.
    const SimplePublicObjectInputForCreate input =
        SimplePublicObjectInputForCreate::make([&](auto &b) {
            b->properties.insert(u"description"_s, description);
            b->properties.insert(u"dealname"_s, u"qelvo app - RFQ"_s);
            b->properties.insert(u"dealstage"_s, u"qualifiedtobuy"_s);
            b->properties.insert(u"pipeline"_s, u"default"_s);
            b->associations = {PublicAssociationsForObject::make([&](auto &a) {
                                   a->to = to;
                                   a->types = {spec};
                               }).value()};
        }).value();
    // serialize yields a JsonValue, and JsonWriter turns it into compact text with no spaces.
    const QByteArray body = JsonWriter::write(standardSerializers().serialize(input).value());
    QCOMPARE(
        body,
        QByteArray(
            "{\"properties\":{\"description\":\"{\\\"customerNumber\\\":\\\"4711\\\",\\\"text\\\":\\\"He "
            "said \\\\\\\"hi\\\\\\\"\\\"}\","
            R"("dealname":"qelvo app - RFQ","dealstage":"qualifiedtobuy","pipeline":"default"},)"
            R"("associations":[{"to":{"id":"1501"},"types":[{"associationCategory":"HUBSPOT_DEFINED","associationTypeId":3}]}]})"));
}

void TestCrmDealsModels::searchRequestBody()
{
    using namespace crm_deals_api;
    // Built through the generic Record and FilterOperator_EnumOf templates rather than the
    // package's aliases; the expected body is the same text the contacts search sends in
    // tst_crm_api.
    const auto filter = Record<FilterFields<Package>>::make([](auto &b) {
                            b->value = u"buyer@example.com"_s;
                            b->propertyName = u"email"_s;
                            b->operator_ = FilterOperator_EnumOf<Package>::Value::EQ;
                        }).value();
    const PublicObjectSearchRequest request =
        PublicObjectSearchRequest::make([&](auto &b) {
            b->filterGroups = {FilterGroup::make([&](auto &g) { g->filters = {filter}; }).value()};
            b->limit = 10;
            b->after = 0;
        }).value();
    // The unset sorts and properties are written as empty lists.
    const JsonValue json = standardSerializers().serialize(request).value();
    QCOMPARE(
        JsonWriter::write(json),
        QByteArray(
            R"({"filterGroups":[{"filters":[{"value":"buyer@example.com","propertyName":"email","operator":"EQ"}]}],)"
            R"("sorts":[],"properties":[],"limit":10,"after":0})"));
    // Read back and built again, it equals the value it was written from.
    QCOMPARE(standardSerializers().deserialize<PublicObjectSearchRequest>(json).value(), request);
}

void TestCrmDealsModels::equalityAndHash()
{
    using namespace crm_contacts_api;
    // The two texts differ only in the order of the properties members; kTimes is appended to
    // both.
    const QByteArray a = R"({"id":"1","properties":{"a":"1","b":"2"},)" + kTimes + "}";
    const QByteArray b = R"({"id":"1","properties":{"b":"2","a":"1"},)" + kTimes + "}";
    const SimplePublicObject first = standardSerializers().deserialize<SimplePublicObject>(parse(a)).value();
    const SimplePublicObject second = standardSerializers().deserialize<SimplePublicObject>(parse(b)).value();
    // Equal, and with equal hashes, despite the member order, so comparing properties ignores
    // order, while dealInputBody shows that writing keeps it.
    QCOMPARE(first, second);
    QCOMPARE(first.hashCode(), second.hashCode());

    // rebuild is called on the const first, so first keeps its own archived value and the two must
    // differ.
    const SimplePublicObject changed =
        first.rebuild([](auto &builder) { builder->archived = false; }).value();
    QVERIFY(!(changed == first));

    // Two builds without a change give the same value object.
    SimplePublicObjectBuilder builder = first.toBuilder();
    // The builder still holds id 2 after the first build; the second build is expected to return
    // the very object of the first.
    builder->id = u"2"_s;
    const SimplePublicObject built = builder.build().value();
    QVERIFY(builder.build().value().isSameObject(built));
}

void TestCrmDealsModels::registries()
{
    const auto &contacts = crm_contacts_api::standardSerializers();
    const auto &deals = crm_deals_api::standardSerializers();
    QVERIFY(contacts.contains(u"PublicGdprDeleteInput"_s));
    QVERIFY(!deals.contains(u"PublicGdprDeleteInput"_s));
    // 33 models and 5 enumerations in the contacts package, one model less in
    // the deals package; both with Date and DateTime.
    QCOMPARE(contacts.wireNames().size(), 40);
    QCOMPARE(deals.wireNames().size(), 39);
    // Four enumerations, one model and the two date types, which each package must register under
    // the same wire name.
    for (const char *name :
         {"FilterOperator_Enum", "ErrorCategoryHttpStatusEnum", "AssociationSpecAssociationCategoryEnum",
          "BatchResponseSimplePublicObjectStatusEnum", "ValueWithTimestamp", "Date", "DateTime"}) {
        QVERIFY2(contacts.contains(QString::fromLatin1(name)), name);
        QVERIFY2(deals.contains(QString::fromLatin1(name)), name);
    }
}

KESTRIO_TEST_GUILESS_MAIN(TestCrmDealsModels)
#include "tst_crm_deals_models.moc"
