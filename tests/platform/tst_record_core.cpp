// A qHash of the core's own namespace, seen before the core: the core must
// still reach Qt's overloads for its numbers, texts and dates (this file does
// not compile when it calls qHash unqualified).
#include "support/registered_test.h"
#include <QtGlobal>

namespace kestrio::records {
struct UnrelatedKey {};
// Declared before the core headers, so an unqualified qHash call inside kestrio::records finds
// this overload first by ordinary lookup. Its body never matters, only that it is present.
inline size_t qHash(UnrelatedKey, size_t = 0) noexcept
{
    return 0;
}
} // namespace kestrio::records

#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/records/date_serializer.h"
#include "platform/records/date_time_serializer.h"
#include "platform/records/record.h"
#include "platform/records/registry.h"

#include <QtTest>

#include <concepts>

using namespace kestrio;
using namespace kestrio::records;

namespace {

// Empty tags passed as Package, so that the same model exists as two distinct types, which the
// static_asserts check.
struct PackageA {};
struct PackageB {};

template <class P> struct ShadeEnum {
    enum class Value { RED, GREEN, DARK_BLUE };
    // Found through argument-dependent lookup on Value. It gives the enum's wire name, which the
    // registry lists, and the wire names of the three enumerators. Reading "red" fails, so
    // matching is exact in case.
    friend constexpr EnumTable<Value, 3> recordEnumTable(Value)
    {
        return {"ShadeEnum", {"RED", "GREEN", "DARK_BLUE"}};
    }
};

template <class P> struct LeafFields {
    using Package = P;
    // The wire name of the type. It appears in registry lookups and as the type in NullField and
    // NestedField errors.
    static constexpr const char *modelName = "Leaf";
    std::optional<QString> id;
    std::optional<QString> link;
    static constexpr auto fields()
    {
        // required fails the build while unset. optional may stay empty and is then left out when
        // written.
        return std::tuple{required("id", &LeafFields::id), optional("link", &LeafFields::link)};
    }
};
template <class P> using Leaf = Record<LeafFields<P>>;

template <class P> struct BoxFields {
    using Package = P;
    static constexpr const char *modelName = "Box";
    std::optional<qint64> total;
    QList<Leaf<P>> items;
    std::optional<Leaf<P>> first;
    OrderedMap<QString> labels;
    std::optional<OrderedMap<QList<Leaf<P>>>> history;
    std::optional<typename ShadeEnum<P>::Value> shade;
    std::optional<QDateTime> at;
    std::optional<bool> flag;
    std::optional<QString> operator_;
    std::optional<JsonValue> raw;
    std::optional<Date<P>> day;
    std::optional<QList<QString>> tags;
    static constexpr auto fields()
    {
        // The tuple order is the order keys are written and the order unset required fields are
        // reported. always fields are never unset: they start empty, a JSON null reads as empty,
        // and they are written even when empty. nullValuesAbsent drops null map values on read,
        // where history refuses them. The two-name entry prints as operator_ but uses the key
        // operator on the wire.
        return std::tuple{
            required("total", &BoxFields::total),
            always("items", &BoxFields::items),
            optional("first", &BoxFields::first),
            always("labels", &BoxFields::labels).nullValuesAbsent(),
            optional("history", &BoxFields::history),
            optional("shade", &BoxFields::shade),
            optional("at", &BoxFields::at),
            optional("flag", &BoxFields::flag),
            optional("operator_", "operator", &BoxFields::operator_),
            optional("raw", &BoxFields::raw),
            optional("day", &BoxFields::day),
            optional("tags", &BoxFields::tags),
        };
    }
};
template <class P> using Box = Record<BoxFields<P>>;

// A required text before a required nested record: the nested failure wins.
template <class P> struct HolderFields {
    using Package = P;
    static constexpr const char *modelName = "Holder";
    std::optional<QString> status;
    std::optional<Leaf<P>> leaf;
    std::optional<QString> message;
    static constexpr auto fields()
    {
        // status comes first, yet an unset leaf is reported ahead of it; buildErrors traces this.
        return std::tuple{required("status", &HolderFields::status), required("leaf", &HolderFields::leaf),
                          required("message", &HolderFields::message)};
    }
};
template <class P> using Holder = Record<HolderFields<P>>;

// A required nested record that has no required field of its own.
template <class P> struct PageFields {
    using Package = P;
    static constexpr const char *modelName = "Page";
    std::optional<QString> cursor;
    static constexpr auto fields() { return std::tuple{optional("cursor", &PageFields::cursor)}; }
};
template <class P> struct WrapFields {
    using Package = P;
    static constexpr const char *modelName = "Wrap";
    std::optional<Record<PageFields<P>>> page;
    // page is required, but Page has no required field. A build with page unset therefore succeeds
    // by building an empty Page.
    static constexpr auto fields() { return std::tuple{required("page", &WrapFields::page)}; }
};

using BoxA = Box<PackageA>;
using LeafA = Leaf<PackageA>;
using Shade = ShadeEnum<PackageA>::Value;

// Package is part of the record type, so records of different packages do not compare, even with
// identical fields.
static_assert(!std::equality_comparable_with<Box<PackageA>, Box<PackageB>>,
              "the same model of two packages must not compare");
static_assert(!std::is_same_v<ShadeEnum<PackageA>::Value, ShadeEnum<PackageB>::Value>);

// qFatal stops the run on a fixture that does not parse, so a typo in test JSON is not mistaken
// for a record failure.
JsonValue parse(const QByteArray &text)
{
    JsonParseResult parsed = JsonReader::parse(text);
    if (!parsed.ok())
        qFatal("test JSON does not parse: %s", text.constData());
    return *parsed.value;
}

QByteArray write(const JsonValue &value)
{
    return JsonWriter::write(value);
}

Registry<PackageA> registryA()
{
    // Registers every type that BoxA reaches, plus Holder. registryRefusesUnregisteredTypes shows
    // that a type left out can be neither read nor written.
    return Registry<PackageA>::of<LeafA, BoxA, Holder<PackageA>, Shade, Date<PackageA>, QDateTime>();
}

} // namespace

class TestRecordCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readAndWriteBack_data();
    void readAndWriteBack();
    void readFailures_data();
    void readFailures();
    void buildErrors();
    void buildKeepsHeldValue();
    void textFormOfNestedRecord();
    void equalityAndHash();
    void dateTimes();
    void dateTimeOffsets_data();
    void dateTimeOffsets();
    void dates();
    void dateTextRoundTrips_data();
    void dateTextRoundTrips();
    void registryRefusesUnregisteredTypes();
};

// Reading then writing: unknown keys dropped, nulls counting as absent, keys in
// table order, never-unset fields always written.
void TestRecordCore::readAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    // Only total is given. items and labels are always-fields and come back empty; optional fields
    // stay absent.
    QTest::newRow("minimal") << QByteArray(R"({"total":0})")
                             << QByteArray(R"({"total":0,"items":[],"labels":{}})");
    QTest::newRow("nulls are absent, unknown keys ignored")
        << QByteArray(R"({"x":1,"total":2,"items":null,"first":null,"labels":null,"flag":null})")
        << QByteArray(R"({"total":2,"items":[],"labels":{}})");
    QTest::newRow("table order, not input order")
        << QByteArray(R"({"flag":false,"items":[{"id":"7"}],"total":1})")
        << QByteArray(R"({"total":1,"items":[{"id":"7"}],"labels":{},"flag":false})");
    // With the same key twice, the value read last is kept, and the key is written once.
    QTest::newRow("key twice: the later wins")
        << QByteArray(R"({"total":1,"total":5})") << QByteArray(R"({"total":5,"items":[],"labels":{}})");
    QTest::newRow("keys backwards, unknown keys between")
        << QByteArray(
               R"({"tags":["t"],"u":1,"day":"2024-03-07","flag":true,"v":null,"operator":"EQ","total":4})")
        << QByteArray(
               R"({"total":4,"items":[],"labels":{},"flag":true,"operator":"EQ","day":"2024-03-07","tags":["t"]})");
    QTest::newRow("key twice around another: the later wins")
        << QByteArray(R"({"flag":true,"total":1,"flag":false})")
        << QByteArray(R"({"total":1,"items":[],"labels":{},"flag":false})");
    QTest::newRow("same keys in nested records")
        << QByteArray(R"({"items":[{"link":"a","id":"1"},{"id":"2"},{"link":"c","id":"3"}],"total":0})")
        << QByteArray(
               R"({"total":0,"items":[{"id":"1","link":"a"},{"id":"2"},{"id":"3","link":"c"}],"labels":{}})");
    QTest::newRow("map keeps insertion order")
        << QByteArray(R"({"total":0,"labels":{"z":"1","a":"2"}})")
        << QByteArray(R"({"total":0,"items":[],"labels":{"z":"1","a":"2"}})");
    // labels uses nullValuesAbsent, so the null entry disappears and b stays.
    QTest::newRow("null map value absent where the table says so")
        << QByteArray(R"({"total":0,"labels":{"a":null,"b":"x"}})")
        << QByteArray(R"({"total":0,"items":[],"labels":{"b":"x"}})");
    QTest::newRow("reserved word keeps its plain key")
        << QByteArray(R"({"total":0,"operator":"EQ"})")
        << QByteArray(R"({"total":0,"items":[],"labels":{},"operator":"EQ"})");
    QTest::newRow("enum by wire name")
        << QByteArray(R"({"total":0,"shade":"DARK_BLUE"})")
        << QByteArray(R"({"total":0,"items":[],"labels":{},"shade":"DARK_BLUE"})");
    // The +01:00 offset is taken off: 10:20:30 local is 09:20:30 UTC, written with milliseconds
    // and a Z.
    QTest::newRow("date-time converted to UTC")
        << QByteArray(R"({"total":0,"at":"2024-05-01T10:20:30+01:00"})")
        << QByteArray(R"({"total":0,"items":[],"labels":{},"at":"2024-05-01T09:20:30.000Z"})");
    QTest::newRow("raw JSON unchanged")
        << QByteArray(R"({"total":0,"raw":{"b":[1,"x"],"a":2.5}})")
        << QByteArray(R"({"total":0,"items":[],"labels":{},"raw":{"b":[1,"x"],"a":2.5}})");
    QTest::newRow("raw JSON text") << QByteArray(R"({"total":0,"raw":"x"})")
                                   << QByteArray(R"({"total":0,"items":[],"labels":{},"raw":"x"})");
    // A date field accepts a date-time text and keeps only the date. With no zone, that is the day
    // as written.
    QTest::newRow("date") << QByteArray(R"({"total":0,"day":"2024-03-07T12:00:00"})")
                          << QByteArray(R"({"total":0,"items":[],"labels":{},"day":"2024-03-07"})");
    // tags is optional, so an empty list is a set value, distinct from absent, and is written
    // back.
    QTest::newRow("empty optional list is set")
        << QByteArray(R"({"total":0,"tags":[]})")
        << QByteArray(R"({"total":0,"items":[],"labels":{},"tags":[]})");
    QTest::newRow("map of lists of records")
        << QByteArray(R"({"total":0,"history":{"p":[{"id":"1"},{"id":"2","link":"l"}]}})")
        << QByteArray(
               R"({"total":0,"items":[],"labels":{},"history":{"p":[{"id":"1"},{"id":"2","link":"l"}]}})");
    // Leaf keys come back in Leaf's table order, id before link, and first lands between items and
    // labels as Box's table orders them.
    QTest::newRow("nested record")
        << QByteArray(R"({"total":3,"first":{"link":"l","id":"9"}})")
        << QByteArray(R"({"total":3,"items":[],"first":{"id":"9","link":"l"},"labels":{}})");
}

void TestRecordCore::readAndWriteBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);

    const Registry<PackageA> registry = registryA();
    Result<BoxA> box = registry.deserialize<BoxA>(parse(input));
    // error() is only touched when the read failed; otherwise the message is empty.
    QVERIFY2(box.ok(), qPrintable(box.ok() ? QString() : box.error().toString()));
    Result<JsonValue> json = registry.serialize(box.value());
    QVERIFY(json.ok());
    QCOMPARE(write(json.value()), written);

    // Reading the written form again gives an equal value.
    Result<BoxA> again = registry.deserialize<BoxA>(json.value());
    QVERIFY(again.ok());
    QCOMPARE(again.value(), box.value());
}

void TestRecordCore::readFailures_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");

    const int nullField = int(RecordError::Kind::NullField);
    const int argument = int(RecordError::Kind::Argument);
    const int format = int(RecordError::Kind::Format);

    QTest::newRow("missing required") << QByteArray(R"({})") << nullField << "Box"
                                      << "total";
    QTest::newRow("null required") << QByteArray(R"({"total":null})") << nullField << "Box"
                                   << "total";
    // The Leaf inside items lacks its id, and that is reported rather than Box's missing total.
    // The read fails at the nested item first.
    QTest::newRow("inner failure reported before outer missing field")
        << QByteArray(R"({"items":[{"link":"x"}]})") << nullField << "Leaf"
        << "id";
    // Argument rows leave the type empty. Their field column holds an expected error message,
    // checked only when it is not empty.
    QTest::newRow("fraction for a whole number") << QByteArray(R"({"total":1.5})") << argument << ""
                                                 << "";
    QTest::newRow("text for a whole number") << QByteArray(R"({"total":"1"})") << argument << ""
                                             << "";
    QTest::newRow("number for a text") << QByteArray(R"({"total":1,"operator":3})") << argument << ""
                                       << "";
    QTest::newRow("text for a flag") << QByteArray(R"({"total":1,"flag":"true"})") << argument << ""
                                     << "";
    QTest::newRow("null in a list") << QByteArray(R"({"total":1,"tags":["a",null]})") << argument << ""
                                    << "";
    QTest::newRow("null map value elsewhere")
        << QByteArray(R"({"total":1,"history":{"p":null}})") << argument << ""
        << "";
    QTest::newRow("object for a list") << QByteArray(R"({"total":1,"items":{}})") << argument << ""
                                       << "";
    // Here the field column is the expected message, the rejected text red, because wire names
    // match case exactly.
    QTest::newRow("enum name in other case") << QByteArray(R"({"total":1,"shade":"red"})") << argument << ""
                                             << "red";
    QTest::newRow("enum as a number") << QByteArray(R"({"total":1,"shade":1})") << argument << ""
                                      << "";
    // Bad date-time text is a Format failure. For Format rows the outer Deserialization kind is
    // not checked.
    QTest::newRow("bad date-time text") << QByteArray(R"({"total":1,"at":"yesterday"})") << format << ""
                                        << "";
    QTest::newRow("date-time as a number") << QByteArray(R"({"total":1,"at":12})") << argument << ""
                                           << "";
    QTest::newRow("not an object") << QByteArray(R"([1])") << argument << ""
                                   << "";
}

void TestRecordCore::readFailures()
{
    QFETCH(QByteArray, input);
    QFETCH(int, kind);
    QFETCH(QString, type);
    QFETCH(QString, field);

    Result<BoxA> box = registryA().deserialize<BoxA>(parse(input));
    QVERIFY(!box.ok());
    // cause() is the innermost error beneath the Deserialization wrapper, and the kind and details
    // are checked there.
    const RecordError &cause = box.error().cause();
    QCOMPARE(int(cause.kind()), kind);
    if (cause.kind() == RecordError::Kind::NullField) {
        QCOMPARE(cause.type(), type);
        QCOMPARE(cause.field(), field);
    } else if (cause.kind() == RecordError::Kind::Argument && !field.isEmpty()) {
        QCOMPARE(cause.message(), field);
    }
    if (kind != int(RecordError::Kind::Format))
        QCOMPARE(box.error().kind(), RecordError::Kind::Deserialization);
}

void TestRecordCore::buildErrors()
{
    // A nested record that cannot be built wins over an earlier unset field.
    Builder<HolderFields<PackageA>> holder;
    // An empty builder: status, leaf and message are all unset.
    Result<Holder<PackageA>> built = holder.build();
    QVERIFY(!built.ok());
    QCOMPARE(built.error().kind(), RecordError::Kind::NestedField);
    QCOMPARE(built.error().type(), QStringLiteral("Holder"));
    QCOMPARE(built.error().field(), QStringLiteral("leaf"));
    QVERIFY(built.error().inner());
    QCOMPARE(built.error().inner()->kind(), RecordError::Kind::NullField);
    QCOMPARE(built.error().inner()->type(), QStringLiteral("Leaf"));
    QCOMPARE(built.error().inner()->field(), QStringLiteral("id"));
    // The nested error's own text is embedded after "threw:" in the outer message.
    QCOMPARE(built.error().toString(),
             QStringLiteral("Building class \"Holder\" failed because the nested builder of field \"leaf\" "
                            "threw: Tried to build class \"Leaf\" with null for non-nullable field \"id\"."));

    // With the nested record in place, unset fields fail in table order.
    holder->leaf = LeafA::make([](auto &b) { b->id = QStringLiteral("1"); }).value();
    built = holder.build();
    QCOMPARE(built.error().kind(), RecordError::Kind::NullField);
    QCOMPARE(built.error().field(), QStringLiteral("status"));
    holder->status = QStringLiteral("ok");
    QCOMPARE(holder.build().error().field(), QStringLiteral("message"));
    holder->message = QStringLiteral("m");
    QVERIFY(holder.build().ok());

    // Fields edited after a build start from the value built.
    holder->message = QStringLiteral("n");
    built = holder.build();
    QVERIFY(built.ok());
    QCOMPARE(*built.value()->status, QStringLiteral("ok"));
    QCOMPARE(*built.value()->leaf.value()->id, QStringLiteral("1"));
    QCOMPARE(*built.value()->message, QStringLiteral("n"));

    // An unset required record is built from an empty builder when it can be.
    Result<Record<WrapFields<PackageA>>> wrap = Builder<WrapFields<PackageA>>().build();
    QVERIFY(wrap.ok());
    QVERIFY(wrap.value()->page.has_value());
    QCOMPARE(JsonWriter::write(ValueTraits<Record<WrapFields<PackageA>>>::write(wrap.value()).value()),
             QByteArray(R"({"page":{}})"));

    // Never-unset lists and maps start empty; the build does not fail for them.
    Result<BoxA> box = BoxA::make([](auto &b) { b->total = 0; });
    QVERIFY(box.ok());
    QVERIFY(box.value()->items.isEmpty());
    QVERIFY(!box.value()->first);
}

void TestRecordCore::buildKeepsHeldValue()
{
    Builder<BoxFields<PackageA>> builder;
    builder->total = 1;
    const BoxA first = builder.build().value();
    // A second build with no edits returns the very same shared object, not a copy.
    QVERIFY(builder.build().value().isSameObject(first));

    // toBuilder() copies nothing until touched; touching makes a new value.
    Builder<BoxFields<PackageA>> copy = first.toBuilder();
    QVERIFY(copy.build().value().isSameObject(first));
    // The first edit copies the held value, so first keeps total 1 and no flag.
    copy->flag = true;
    const BoxA second = copy.build().value();
    QVERIFY(!second.isSameObject(first));
    QCOMPARE(*first->total, 1);
    QVERIFY(!first->flag);
    QCOMPARE(second->flag, std::optional<bool>(true));

    // rebuild edits a builder made from first and builds in one call. first is left unchanged.
    const BoxA third = first.rebuild([](auto &b) { b->total = 2; }).value();
    QCOMPARE(*third->total, 2);
    QCOMPARE(*first->total, 1);
}

void TestRecordCore::textFormOfNestedRecord()
{
    const LeafA leaf = LeafA::make([](auto &b) { b->id = QStringLiteral("9"); }).value();
    const BoxA box = BoxA::make([&](auto &b) {
                         b->total = 2;
                         b->first = leaf;
                         b->items = {leaf};
                         b->labels.insert(QStringLiteral("k"), QStringLiteral("v"));
                         b->shade = Shade::GREEN;
                         b->operator_ = QStringLiteral("EQ");
                     }).value();
    // Only set fields are printed, in table order. Nested records are indented one step further,
    // the map prints as {k: v}, the enum by its wire name, and operator_ by its member name rather
    // than its wire key.
    const QString expected = QStringLiteral("Box {\n"
                                            "  total=2,\n"
                                            "  items=[Leaf {\n"
                                            "    id=9,\n"
                                            "  }],\n"
                                            "  first=Leaf {\n"
                                            "    id=9,\n"
                                            "  },\n"
                                            "  labels={k: v},\n"
                                            "  shade=GREEN,\n"
                                            "  operator_=EQ,\n"
                                            "}");
    QCOMPARE(box.toString(), expected);
    // Depth is passed along, not kept anywhere: the same value prints the same twice.
    QCOMPARE(box.toString(), expected);
    QCOMPARE(leaf.toString(), QStringLiteral("Leaf {\n  id=9,\n}"));
}

void TestRecordCore::equalityAndHash()
{
    const Registry<PackageA> registry = registryA();
    // Same label entries in another insertion order. The records compare and hash equal, although
    // writing keeps the order.
    const BoxA a = registry.deserialize<BoxA>(parse(R"({"total":1,"labels":{"x":"1","y":"2"}})")).value();
    const BoxA b = registry.deserialize<BoxA>(parse(R"({"total":1,"labels":{"y":"2","x":"1"}})")).value();
    QCOMPARE(a, b);
    QCOMPARE(a.hashCode(), b.hashCode());

    const BoxA c = a.rebuild([](auto &builder) { builder->flag = false; }).value();
    QVERIFY(!(a == c)); // an unset optional equals only an unset one
    const BoxA d =
        a.rebuild([](auto &builder) {
             builder->items.append(LeafA::make([](auto &l) { l->id = QStringLiteral("1"); }).value());
         }).value();
    QVERIFY(!(a == d));

    // The same instant in another zone kind is not equal.
    const QDateTime utc(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC);
    const BoxA inUtc = a.rebuild([&](auto &builder) { builder->at = utc; }).value();
    const BoxA inLocal = a.rebuild([&](auto &builder) { builder->at = utc.toLocalTime(); }).value();
    QVERIFY(!(inUtc == inLocal));
}

void TestRecordCore::dateTimes()
{
    // Writing needs UTC.
    const BoxA local = BoxA::make([](auto &b) {
                           b->total = 0;
                           b->at = QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::LocalTime);
                       }).value();
    // Serialising refuses a non-UTC QDateTime with an Argument error. Its field is dateTime, and
    // its value is the local text without a zone.
    Result<JsonValue> written = registryA().serialize(local);
    QVERIFY(!written.ok());
    QCOMPARE(written.error().kind(), RecordError::Kind::Argument);
    QCOMPARE(written.error().field(), QStringLiteral("dateTime"));
    QCOMPARE(written.error().message(), QStringLiteral("Must be in utc for serialization."));
    QCOMPARE(written.error().value(), QStringLiteral("2024-01-01T10:00:00.000"));
    QVERIFY(written.error().toString().endsWith(QStringLiteral("2024-01-01T10:00:00.000")));

    struct Case {
        const char *text;
        QDateTime expected;
    };
    // -0130 is added back: 00:30 plus 1:30 is 02:00 UTC. Digits beyond milliseconds are cut, so
    // .123456 reads as 123 ms.
    const Case cases[] = {
        {"2024-05-01T10:20:30+01:00", QDateTime(QDate(2024, 5, 1), QTime(9, 20, 30), Qt::UTC)},
        {"2024-05-01T10:20:30.123Z", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 123), Qt::UTC)},
        {"2024-05-01T10:20:30.123456Z", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 123), Qt::UTC)},
        {"2024-05-01T00:30:00-0130", QDateTime(QDate(2024, 5, 1), QTime(2, 0), Qt::UTC)},
    };
    for (const Case &c : cases) {
        Result<QDateTime> read = DateTimeSerializer<PackageA>::deserialize(JsonValue(c.text));
        QVERIFY2(read.ok(), c.text);
        QCOMPARE(read.value(), c.expected);
        QCOMPARE(read.value().timeSpec(), Qt::UTC);
    }
    // Month 13, February 30, a time with no date, hour 25 and empty text all fail as Format.
    for (const char *bad : {"2024-13-01T00:00:00Z", "2024-02-30", "10:20", "2024-05-01T25:00:00Z", ""}) {
        Result<QDateTime> read = DateTimeSerializer<PackageA>::deserialize(JsonValue(bad));
        QVERIFY2(!read.ok(), bad);
        QCOMPARE(read.error().kind(), RecordError::Kind::Format);
    }
    // Milliseconds are padded to three digits, so 7 ms writes as .007.
    QCOMPARE(DateTimeSerializer<PackageA>::serialize(QDateTime(QDate(2024, 5, 1), QTime(9, 5, 3, 7), Qt::UTC))
                 .value(),
             JsonValue("2024-05-01T09:05:03.007Z"));
}

// An offset is a time of day: hours up to 23, minutes up to 59.
void TestRecordCore::dateTimeOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // A default QDateTime is invalid and marks the rows that must fail.
    const QDateTime refused;
    // 12:00 at +23:59 is 12:00 minus 23:59, which is 12:01 UTC on the previous day.
    QTest::newRow("largest") << "2024-05-01T12:00:00+23:59"
                             << QDateTime(QDate(2024, 4, 30), QTime(12, 1), Qt::UTC);
    // 12:00 at -2300 is 12:00 plus 23 hours, which is 11:00 UTC on the next day.
    QTest::newRow("negative, no colon")
        << "2024-05-01T12:00:00-2300" << QDateTime(QDate(2024, 5, 2), QTime(11, 0), Qt::UTC);
    // An offset of hours only: 12:00 minus 5 hours is 07:00 UTC.
    QTest::newRow("hours only") << "2024-05-01T12:00:00+05"
                                << QDateTime(QDate(2024, 5, 1), QTime(7, 0), Qt::UTC);
    QTest::newRow("hour 24") << "2024-05-01T12:00:00+24:00" << refused;
    QTest::newRow("hour 99") << "2024-05-01T12:00:00+99:59" << refused;
    QTest::newRow("minute 60") << "2024-05-01T12:00:00-00:60" << refused;
}

void TestRecordCore::dateTimeOffsets()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const Result<QDateTime> read = DateTimeSerializer<PackageA>::deserialize(JsonValue(text));
    QCOMPARE(read.ok(), expected.isValid());
    if (read.ok())
        QCOMPARE(read.value(), expected);
    else
        QCOMPARE(read.error().kind(), RecordError::Kind::Format);
    // The date reader accepts and refuses the same offsets as the date-time reader.
    QCOMPARE(DateSerializer<PackageA>::deserialize(JsonValue(text)).ok(), expected.isValid());
}

void TestRecordCore::dates()
{
    // compareTo orders by year, then month, then day: positive when later, negative when earlier,
    // zero when equal.
    QVERIFY(Date<PackageA>(2024, 2, 1).compareTo(Date<PackageA>(2024, 1, 31)) > 0);
    QVERIFY(Date<PackageA>(2023, 12, 31).compareTo(Date<PackageA>(2024, 1, 1)) < 0);
    QCOMPARE(Date<PackageA>(2024, 1, 1).compareTo(Date<PackageA>(2024, 1, 1)), 0);
    QCOMPARE(Date<PackageA>(1, 2, 3).hashCode(), Date<PackageA>(1, 2, 3).hashCode());

    // With a zone the UTC day counts; without, the day as written.
    QCOMPARE(DateSerializer<PackageA>::deserialize(JsonValue("2024-01-31T23:30:00-02:00")).value(),
             Date<PackageA>(2024, 2, 1));
    QCOMPARE(DateSerializer<PackageA>::deserialize(JsonValue("2024-01-31T23:30:00")).value(),
             Date<PackageA>(2024, 1, 31));
    QCOMPARE(DateSerializer<PackageA>::deserialize(JsonValue("2024-12-31")).value(),
             Date<PackageA>(2024, 12, 31));
    QCOMPARE(DateSerializer<PackageA>::serialize(Date<PackageA>(2024, 12, 31)).value(),
             JsonValue("2024-12-31"));
    // A number is refused as a date; only text is read.
    QVERIFY(!DateSerializer<PackageA>::deserialize(JsonValue(20241231)).ok());
    QCOMPARE(DateSerializer<PackageA>::deserialize(JsonValue("31.12.2024")).error().kind(),
             RecordError::Kind::Format);
}

// What a date writes, its own reader takes back.
void TestRecordCore::dateTextRoundTrips_data()
{
    QTest::addColumn<qint64>("year");
    QTest::addColumn<QString>("text");
    // Years under four digits are zero-padded to four, longer years are written in full, and
    // negative years get a minus before four digits.
    QTest::newRow("three digits") << qint64(985) << "0985-01-02";
    QTest::newRow("one digit") << qint64(5) << "0005-01-02";
    QTest::newRow("four digits") << qint64(2024) << "2024-01-02";
    QTest::newRow("five digits") << qint64(12345) << "12345-01-02";
    QTest::newRow("before year one") << qint64(-44) << "-0044-01-02";
}

void TestRecordCore::dateTextRoundTrips()
{
    QFETCH(qint64, year);
    QFETCH(QString, text);
    const Date<PackageA> date(year, 1, 2);
    // toString and serialize give the same text here, and reading that text back must give an
    // equal date.
    QCOMPARE(date.toString(), text);
    const Result<JsonValue> written = DateSerializer<PackageA>::serialize(date);
    QVERIFY(written.ok());
    const Result<Date<PackageA>> read = DateSerializer<PackageA>::deserialize(written.value());
    QVERIFY2(read.ok(), qPrintable(text));
    QCOMPARE(read.value(), date);
}

void TestRecordCore::registryRefusesUnregisteredTypes()
{
    // A registry with only Leaf and the enum, looked up by their wire names.
    const auto registry = Registry<PackageA>::of<LeafA, Shade>();
    QVERIFY(registry.contains(QStringLiteral("Leaf")));
    QVERIFY(registry.contains(QStringLiteral("ShadeEnum")));
    QVERIFY(!registry.contains(QStringLiteral("Box")));
    QCOMPARE(registry.wireNames(), QStringList({QStringLiteral("Leaf"), QStringLiteral("ShadeEnum")}));

    const BoxA box = BoxA::make([](auto &b) { b->total = 0; }).value();
    // BoxA is not registered, so both writing and reading fail with NoSerializer.
    QCOMPARE(registry.serialize(box).error().kind(), RecordError::Kind::NoSerializer);
    QCOMPARE(registry.deserialize<BoxA>(parse("{}")).error().kind(), RecordError::Kind::NoSerializer);
    // A null is no value of a registered type either.
    QVERIFY(!registry.deserialize<LeafA>(JsonValue()).ok());
}

KESTRIO_TEST_GUILESS_MAIN(TestRecordCore)
#include "tst_record_core.moc"
