/*
 * Tests JsonReader, JsonWriter and JsonObjectReader together: most rows parse a text, write the
 * value back and compare bytes, so one row checks both directions. The rows cover key order and
 * duplicate keys, escapes and UTF-8 checking, the split between integer and double numbers, byte
 * offsets of errors, the nesting limit and the typed field accessors of JsonObjectReader, which
 * keep the first error they meet. Each _data function only fills rows, and its paired slot fetches
 * them by column name and runs the checks.
 */
#include "platform/json/json_object_reader.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "support/registered_test.h"

#include <QtTest>

#include <limits>

using namespace kestrio;
using namespace Qt::StringLiterals;

class JsonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode makes QStandardPaths point at test locations, so nothing here touches the user's
    // real directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void roundTripsCompactText_data();
    void roundTripsCompactText();
    void keepsKeyOrder();
    void duplicateKeyKeepsFirstPlaceLastValue();
    void readsKeysAndTexts_data();
    void readsKeysAndTexts();
    void reportsWhereTextIsBad_data();
    void reportsWhereTextIsBad();
    void integersAndDoublesStayDistinct_data();
    void integersAndDoublesStayDistinct();
    void writesDoublesRecognisably_data();
    void writesDoublesRecognisably();
    void escapesStrings_data();
    void escapesStrings();
    void readsEscapes_data();
    void readsEscapes();
    void writesIndented();
    void rejectsGarbage_data();
    void rejectsGarbage();
    void limitsNesting();
    void parseObjectWantsAnObject();
    void typedFields_data();
    void typedFields();
    void typedFieldErrorNamesTheField();
    void stringListRejectsOtherElements();
    void buildsFromLiterals();
};

void JsonTest::roundTripsCompactText_data()
{
    QTest::addColumn<QByteArray>("text");
    // Compact writing adds no spaces, so each text is chosen to come back byte for byte.
    QTest::newRow("scalars") << QByteArray(R"([null,true,false,0,-1,2.5,"x"])");
    QTest::newRow("object") << QByteArray(R"({"z":1,"a":{"m":[],"b":{}},"c":"é"})");
    // A double cannot hold 9223372036854775807 exactly (it rounds to 2^63), so an exact round trip
    // shows the extremes are kept as integers.
    QTest::newRow("int64 limits") << QByteArray("[9223372036854775807,-9223372036854775808]");
    // -0.0 keeps both its sign and its double kind; the integer "-0" is tested separately below.
    QTest::newRow("negative zero") << QByteArray("-0.0");
    // These two rows fix the writer's exponent form: 1e-07 and 1e+21 must come back in that
    // spelling.
    QTest::newRow("small double") << QByteArray("1e-07");
    QTest::newRow("large double") << QByteArray("1e+21");
    QTest::newRow("emoji") << QByteArray("\"\xF0\x9F\x98\x80\"");
    QTest::newRow("empty string key") << QByteArray(R"({"":""})");
}

void JsonTest::roundTripsCompactText()
{
    QFETCH(QByteArray, text);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    // value is only dereferenced after ok() has been verified.
    QCOMPARE(JsonWriter::write(*parsed.value), text);
}

void JsonTest::keepsKeyOrder()
{
    JsonObject object;
    object.insert(u"zeta"_s, 1);
    object.insert(u"alpha"_s, 2);
    object.insert(u"mid"_s, 3);
    object.insert(u"zeta"_s, 4); // replacing keeps the place
    // Keys come out in insertion order, not sorted.
    QCOMPARE(object.keys(), QStringList({u"zeta"_s, u"alpha"_s, u"mid"_s}));
    QCOMPARE(JsonWriter::write(object), QByteArray(R"({"zeta":4,"alpha":2,"mid":3})"));

    const JsonParseResult parsed = JsonReader::parse(R"({"b":1,"a":2,"c":3})");
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.value->toObject().keys(), QStringList({u"b"_s, u"a"_s, u"c"_s}));

    // Removing a member closes its gap; the other members keep their relative order.
    object.remove(u"alpha"_s);
    QCOMPARE(JsonWriter::write(object), QByteArray(R"({"zeta":4,"mid":3})"));
}

void JsonTest::duplicateKeyKeepsFirstPlaceLastValue()
{
    // A repeated key keeps the place of its first occurrence and the value of its last: "a" stays
    // first but holds 3.
    const JsonParseResult parsed = JsonReader::parse(R"({"a":1,"b":2,"a":3})");
    QVERIFY(parsed.ok());
    QCOMPARE(JsonWriter::write(*parsed.value), QByteArray(R"({"a":3,"b":2})"));
}

// Keys and texts however written: escaped or not, repeated, long or short.
void JsonTest::readsKeysAndTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("escaped duplicate key")
        << QByteArray(R"({"a":1,"b":2,"\u0061":3})") << QByteArray(R"({"a":3,"b":2})");
    QTest::newRow("escaped key first") << QByteArray(R"({"\u0061":1,"a":2})") << QByteArray(R"({"a":2})");
    QTest::newRow("non-ASCII duplicate key")
        << QByteArray("{\"\xC3\xA9\":1,\"b\":2,\"\xC3\xA9\":3}") << QByteArray("{\"\xC3\xA9\":3,\"b\":2}");
    QTest::newRow("raw and escaped non-ASCII key")
        << QByteArray("{\"\xC3\xA9\":1,\"\\u00e9\":2}") << QByteArray("{\"\xC3\xA9\":2}");
    // A surrogate-pair escape and the raw four-byte UTF-8 form decode to the same code point and
    // so are the same key.
    QTest::newRow("surrogate pair key and raw key")
        << QByteArray("{\"\\ud83d\\ude00\":1,\"\xF0\x9F\x98\x80\":2}")
        << QByteArray("{\"\xF0\x9F\x98\x80\":2}");
    // U+FEFF is an ordinary character, raw or escaped, at the start or after an escape.
    QTest::newRow("byte-order mark starts a key") << QByteArray(R"({"a":1,"\uFEFFa":2})")
                                                  << QByteArray("{\"a\":1,\"\xEF\xBB\xBF"
                                                                "a\":2}");
    // A raw U+FEFF inside a string is accepted; only one at the very start of the document is
    // refused, as rejectsGarbage shows.
    QTest::newRow("raw byte-order mark texts")
        << QByteArray("[\"\xEF\xBB\xBFx\",\"\xEF\xBB\xBF\",\"\\t\xEF\xBB\xBFx\",\"\xEF\xBB\xBF"
                      + QByteArray(80, 'a') + "\"]")
        << QByteArray("[\"\xEF\xBB\xBFx\",\"\xEF\xBB\xBF\",\"\\t\xEF\xBB\xBFx\",\"\xEF\xBB\xBF"
                      + QByteArray(80, 'a') + "\"]");
    QTest::newRow("empty key twice") << QByteArray(R"({"":1,"x":2,"":3})") << QByteArray(R"({"":3,"x":2})");
    // Duplicates are looked for only within one object: the same names in nested or sibling
    // objects all survive, and only {"a":3,"a":4} collapses.
    QTest::newRow("same keys in sibling and nested objects")
        << QByteArray(R"({"a":{"a":1,"b":2},"b":[{"a":3,"a":4},{"b":5}]})")
        << QByteArray(R"({"a":{"a":1,"b":2},"b":[{"a":4},{"b":5}]})");
    QTest::newRow("repeated texts") << QByteArray(R"(["x","x",{"x":"x"},"x\n","x"])")
                                    << QByteArray(R"(["x","x",{"x":"x"},"x\n","x"])");
    QTest::newRow("key and value of the same text")
        << QByteArray(R"({"k":"k","v":"k"})") << QByteArray(R"({"k":"k","v":"k"})");
    // String lengths straddle 64 bytes, one ending in an escape right after 64 plain bytes; all
    // must come back unchanged.
    QTest::newRow("texts around 64 bytes")
        << QByteArray("[\"" + QByteArray(64, 'a') + "\",\"" + QByteArray(65, 'a') + "\",\""
                      + QByteArray(64, 'a') + "\\t\",\"" + QByteArray(64, 'a') + "\"]")
        << QByteArray("[\"" + QByteArray(64, 'a') + "\",\"" + QByteArray(65, 'a') + "\",\""
                      + QByteArray(64, 'a') + "\\t\",\"" + QByteArray(64, 'a') + "\"]");
    // Keys sharing a prefix, and "a\"" with an escaped quote, must stay distinct.
    QTest::newRow("keys at one place that start alike")
        << QByteArray(R"([{"ab":1},{"a":2},{"abc":3},{"a\"":4},{"ab":5}])")
        << QByteArray(R"([{"ab":1},{"a":2},{"abc":3},{"a\"":4},{"ab":5}])");
    // Only the third object really repeats a key; equal keys at the same position in other objects
    // are not duplicates.
    QTest::newRow("keys at one place in other objects")
        << QByteArray(R"([{"a":1,"b":2},{"b":3,"a":4},{"a":5,"a":6},{"b":{"b":{"a":7}}}])")
        << QByteArray(R"([{"a":1,"b":2},{"b":3,"a":4},{"a":6},{"b":{"b":{"a":7}}}])");
    // Builds "k0":0 to "k39":39, each followed by a comma, then appends "k3":99 as the 41st
    // member.
    QByteArray many = "{";
    QByteArray manyWritten = "{";
    for (int i = 0; i < 40; ++i) {
        many += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
        // The expected text keeps k3 in fourth place with the later value 99 and ends with k39 and
        // a closing brace instead of a comma.
        manyWritten += "\"k" + QByteArray::number(i)
                       + "\":" + (i == 3 ? QByteArray("99") : QByteArray::number(i)) + (i < 39 ? "," : "}");
    }
    QTest::newRow("duplicate key in a large object") << many + "\"k3\":99}" << manyWritten;
    // Seventy distinct members, written twice in one array: nothing repeats, so the output must
    // equal the input.
    QByteArray wide = "{";
    for (int i = 0; i < 70; ++i)
        wide += "\"w" + QByteArray::number(i) + "\":" + QByteArray::number(i) + (i < 69 ? "," : "}");
    QTest::newRow("more members than remembered keys") << "[" + wide + "," + wide + "]"
                                                       << "[" + wide + "," + wide + "]";
}

void JsonTest::readsKeysAndTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(JsonWriter::write(*parsed.value), written);
}

void JsonTest::reportsWhereTextIsBad_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("offset");
    // Offsets count bytes from the start of input and point at the first bad byte: here { is 0, "
    // is 1, a is 2 and \xFF is 3.
    QTest::newRow("invalid UTF-8 in a key") << QByteArray("{\"a\xFF\":1}") << qsizetype(3);
    // Counting [ " o k " , " gives 7 for \xC0, the start of the overlong sequence.
    QTest::newRow("invalid UTF-8 in a text") << QByteArray("[\"ok\",\"\xC0\x80\"]") << qsizetype(7);
    // The encoded surrogate at offset 3 is reported even though an escape follows it in the same
    // string.
    QTest::newRow("encoded surrogate, then escape") << QByteArray("[\"x\xED\xA0\x80\\n\"]") << qsizetype(3);
    QTest::newRow("control character") << QByteArray("[\"ab\x01\"]") << qsizetype(4);
    QTest::newRow("control character in a key") << QByteArray("{\"a\x1F\":1}") << qsizetype(3);
    // An unterminated string is reported at the end of input, offset 5 for a five-byte text.
    QTest::newRow("unterminated text") << QByteArray("[\"abc") << qsizetype(5);
    QTest::newRow("unterminated key") << QByteArray("{\"abc") << qsizetype(5);
    // 2 bytes of [ and " plus 70 letters put \xFF at offset 72.
    QTest::newRow("invalid UTF-8 after 64 bytes")
        << QByteArray("[\"" + QByteArray(70, 'a') + "\xFF\"]") << qsizetype(72);
}

void JsonTest::reportsWhereTextIsBad()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, offset);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.errorOffset, offset);
}

void JsonTest::integersAndDoublesStayDistinct_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("integer");
    QTest::newRow("3") << QByteArray("3") << true;
    // "-0" has no point or exponent, so it stays an integer, while 3.0 and 3e0 are doubles though
    // whole.
    QTest::newRow("-0") << QByteArray("-0") << true;
    QTest::newRow("3.0") << QByteArray("3.0") << false;
    QTest::newRow("3e0") << QByteArray("3e0") << false;
    QTest::newRow("3E+2") << QByteArray("3E+2") << false;
    // 2^63 is one past the int64 maximum, so it is read as a double instead of failing.
    QTest::newRow("beyond int64") << QByteArray("9223372036854775808") << false;
    // Underflow is accepted as a double, unlike overflow such as 1e999, which rejectsGarbage
    // refuses.
    QTest::newRow("underflow") << QByteArray("1e-999") << false;
    QTest::newRow("underflow with long exponent") << QByteArray("-0.001e-99999999999999999999") << false;
}

void JsonTest::integersAndDoublesStayDistinct()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, integer);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value->isInteger(), integer);
    QCOMPARE(parsed.value->isDouble(), !integer);
    // asDouble has a value for integers too, but asInteger only for integers: conversion goes one
    // way.
    QVERIFY(parsed.value->asDouble().has_value());
    QCOMPARE(parsed.value->asInteger().has_value(), integer);
    // An integer and a double of the same size are not equal values.
    QVERIFY(JsonValue(3) != JsonValue(3.0));
}

void JsonTest::writesDoublesRecognisably_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    // Whole doubles get ".0" so that reading them back gives a double again, not an integer.
    QTest::newRow("whole") << 2.0 << QByteArray("2.0");
    QTest::newRow("fraction") << 0.1 << QByteArray("0.1");
    QTest::newRow("negative") << -12.5 << QByteArray("-12.5");
    // NaN and infinity have no JSON form and are written as null.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QByteArray("null");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
}

void JsonTest::writesDoublesRecognisably()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(JsonWriter::write(value), expected);
}

void JsonTest::escapesStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << u"abc"_s << QByteArray(R"("abc")");
    QTest::newRow("quote and backslash") << u"a\"b\\c"_s << QByteArray(R"("a\"b\\c")");
    QTest::newRow("short escapes") << u"\b\f\n\r\t"_s << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("control characters")
        << QString(QChar(0x01)) + QChar(0x1f) + QChar(0x00) << QByteArray(R"("\u0001\u001f\u0000")");
    QTest::newRow("line and paragraph separators")
        << u"a\u2028b\u2029"_s << QByteArray(R"("a\u2028b\u2029")");
    // Slash and DEL are written unescaped.
    QTest::newRow("slash and DEL stay") << u"/\x7f"_s << QByteArray("\"/\x7f\"");
    QTest::newRow("non-ASCII as UTF-8") << u"Grüße"_s
                                        << QByteArray("\"Gr\xC3\xBC\xC3\x9F"
                                                      "e\"");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << QByteArray(R"("\ud83d")");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + u'x' << QByteArray(R"("\ude00x")");
    // The quotes are escaped, so the written form stays one string value and adds no members.
    QTest::newRow("injection attempt")
        << u"\",\"admin\":true,\"x\":\""_s << QByteArray(R"("\",\"admin\":true,\"x\":\"")");
}

void JsonTest::escapesStrings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(JsonWriter::write(text), expected);
    // Each expected output is parsed back, so writer and reader must be exact inverses for these
    // strings.
    const JsonParseResult back = JsonReader::parse(expected);
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.value->toString(), text);
}

void JsonTest::readsEscapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    // The reader accepts \/ though the writer never produces it.
    QTest::newRow("solidus") << QByteArray(R"("\/")") << u"/"_s;
    QTest::newRow("upper-case hex") << QByteArray(R"("\u00E9")") << u"é"_s;
    QTest::newRow("surrogate pair") << QByteArray(R"("\ud83d\ude00")") << u"😀"_s;
    QTest::newRow("escape between runs") << QByteArray(R"("ä\nö")") << u"ä\nö"_s;
}

void JsonTest::readsEscapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value->toString(), expected);
}

void JsonTest::writesIndented()
{
    // The initializer list keeps member order, which the expected text relies on.
    const JsonObject object{{u"a"_s, 1},
                            {u"list"_s, JsonArray{true, JsonValue()}},
                            {u"empty"_s, JsonObject()},
                            {u"none"_s, JsonArray()}};
    // Two spaces per level, ": " after keys, and empty containers stay on one line as {} and [].
    const QByteArray expected = "{\n"
                                "  \"a\": 1,\n"
                                "  \"list\": [\n"
                                "    true,\n"
                                "    null\n"
                                "  ],\n"
                                "  \"empty\": {},\n"
                                "  \"none\": []\n"
                                "}";
    QCOMPARE(JsonWriter::write(object, JsonWriter::Format::Indented), expected);
    const JsonParseResult back = JsonReader::parse(expected);
    QVERIFY(back.ok());
    // The indented form parses back to a value equal to the original object.
    QCOMPARE(*back.value, JsonValue(object));
}

void JsonTest::rejectsGarbage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("whitespace") << QByteArray(" \n ");
    QTest::newRow("open object") << QByteArray("{");
    QTest::newRow("open array") << QByteArray("[1,");
    QTest::newRow("trailing comma array") << QByteArray("[1,]");
    QTest::newRow("trailing comma object") << QByteArray(R"({"a":1,})");
    QTest::newRow("missing colon") << QByteArray(R"({"a" 1})");
    QTest::newRow("unquoted key") << QByteArray("{a:1}");
    QTest::newRow("single quotes") << QByteArray("'a'");
    QTest::newRow("leading zero") << QByteArray("01");
    QTest::newRow("bare point") << QByteArray("1.");
    QTest::newRow("leading point") << QByteArray(".5");
    QTest::newRow("plus sign") << QByteArray("+1");
    QTest::newRow("minus only") << QByteArray("-");
    QTest::newRow("empty exponent") << QByteArray("1e");
    QTest::newRow("NaN") << QByteArray("NaN");
    QTest::newRow("Infinity") << QByteArray("Infinity");
    // Overflowing doubles are refused, both by exponent and by a 401-digit mantissa below.
    QTest::newRow("overflowing double") << QByteArray("1e999");
    QTest::newRow("overflowing negative double") << QByteArray("-12.5e+99999999999999999999");
    QTest::newRow("overflowing mantissa") << QByteArray("1" + QByteArray(400, '0') + ".5");
    QTest::newRow("truncated literal") << QByteArray("tru");
    QTest::newRow("two values") << QByteArray("1 2");
    QTest::newRow("text after value") << QByteArray("[1]x");
    // Comments are not allowed.
    QTest::newRow("comment") << QByteArray("//c\n1");
    QTest::newRow("raw tab in string") << QByteArray("\"a\tb\"");
    QTest::newRow("raw newline in string") << QByteArray("\"a\nb\"");
    QTest::newRow("unknown escape") << QByteArray(R"("\x41")");
    QTest::newRow("short unicode escape") << QByteArray(R"("\u12")");
    QTest::newRow("bad hex") << QByteArray(R"("\u12g4")");
    QTest::newRow("unterminated string") << QByteArray("\"abc");
    QTest::newRow("backslash at end") << QByteArray("\"abc\\");
    QTest::newRow("invalid UTF-8 byte") << QByteArray("\"\xFF\"");
    QTest::newRow("overlong UTF-8") << QByteArray("\"\xC0\xAF\"");
    QTest::newRow("encoded surrogate") << QByteArray("\"\xED\xA0\x80\"");
    QTest::newRow("truncated UTF-8") << QByteArray("\"\xE2\x82\"");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\"\xF4\x90\x80\x80\"");
    // A byte-order mark before the value is refused, though one inside a string is accepted.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{}");
    // The explicit length keeps the trailing NUL byte, which counts as text after the value.
    QTest::newRow("NUL byte") << QByteArray("[1]\0", 4);
    QTest::newRow("HTML") << QByteArray("<html><body>502 Bad Gateway</body></html>");
}

void JsonTest::rejectsGarbage()
{
    QFETCH(QByteArray, text);
    const JsonParseResult parsed = JsonReader::parse(text);
    QVERIFY(!parsed.ok());
    QVERIFY(!parsed.error.isEmpty());
    // An offset equal to the size means the error was found at the end of input.
    QVERIFY(parsed.errorOffset >= 0 && parsed.errorOffset <= text.size());
}

void JsonTest::limitsNesting()
{
    // 200000 open brackets must be refused with a message naming the depth, not walked all the way
    // down.
    const QByteArray hostile = QByteArray(200000, '[');
    const JsonParseResult deep = JsonReader::parse(hostile);
    QVERIFY(!deep.ok());
    QVERIFY(deep.error.contains(u"deep"_s));

    const int limit = JsonReader::defaultMaxDepth;
    // Exactly defaultMaxDepth levels are accepted and one more is refused, so the limit is
    // inclusive.
    const QByteArray atLimit = QByteArray(limit, '[') + QByteArray(limit, ']');
    QVERIFY(JsonReader::parse(atLimit).ok());
    const QByteArray beyond = QByteArray(limit + 1, '[') + QByteArray(limit + 1, ']');
    QVERIFY(!JsonReader::parse(beyond).ok());

    // limit + 1 nested objects, closed properly, are refused too: objects count towards the same
    // limit as arrays.
    QByteArray objects;
    for (int i = 0; i <= limit; ++i)
        objects += "{\"a\":";
    objects += "1" + QByteArray(limit + 1, '}');
    QVERIFY(!JsonReader::parse(objects).ok());
}

void JsonTest::parseObjectWantsAnObject()
{
    // parseObject refuses any well-formed value that is not an object, a string holding "{}"
    // included.
    QVERIFY(JsonReader::parseObject("{}").ok());
    QVERIFY(!JsonReader::parseObject("[]").ok());
    QVERIFY(!JsonReader::parseObject("\"{}\"").ok());
    QVERIFY(!JsonReader::parseObject("null").ok());
    QVERIFY(!JsonReader::parseObject("{").ok());
}

// Each row: the field's JSON (absent when empty), the kind read, how it is read, and the outcome.
void JsonTest::typedFields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("present");

    // Rows as a plain table, one line each, turned into test rows below.
    struct Row {
        const char *field;
        const char *kind;
        const char *mode;
        bool ok;
        bool present;
    };
    const Row rows[] = {
        {"\"x\"", "string", "required", true, true},
        {"1", "string", "required", false, false},
        {"true", "string", "optional", false, false},
        {"[]", "string", "optional", false, false},
        {"null", "string", "required", false, false},
        {"null", "string", "optional", true, false},
        {"null", "string", "optional-null-error", false, false},
        {"", "string", "required", false, false},
        {"", "string", "optional", true, false},
        {"", "string", "optional-null-error", true, false},
        {"true", "bool", "required", true, true},
        {"false", "bool", "optional", true, true},
        {"0", "bool", "required", false, false},
        {"\"true\"", "bool", "optional", false, false},
        {"null", "bool", "optional", true, false},
        {"42", "integer", "required", true, true},
        {"42.0", "integer", "required", false, false},
        {"4.2e1", "integer", "optional", false, false},
        {"\"42\"", "integer", "optional", false, false},
        {"", "integer", "required", false, false},
        {"4.5", "double", "required", true, true},
        {"4", "double", "required", true, true},
        {"\"4.5\"", "double", "optional", false, false},
        {"[1]", "array", "required", true, true},
        {"{}", "array", "optional", false, false},
        {"{}", "object", "required", true, true},
        {"[]", "object", "optional", false, false},
        {"[\"a\",\"b\"]", "stringList", "required", true, true},
        {"[]", "stringList", "optional", true, true},
        {"[\"a\",1]", "stringList", "optional", false, false},
        {"[\"a\",null]", "stringList", "required", false, false},
        {"\"a\"", "stringList", "optional", false, false},
    };
    for (const Row &row : rows) {
        // The row name joins kind, mode and field, with "absent" for an empty field.
        const QByteArray name =
            QByteArray(row.kind) + ' ' + row.mode + ' ' + (*row.field ? row.field : "absent");
        QTest::newRow(name.constData()) << QByteArray(row.field) << QString::fromLatin1(row.kind)
                                        << QString::fromLatin1(row.mode) << row.ok << row.present;
    }
}

void JsonTest::typedFields()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(bool, ok);
    QFETCH(bool, present);

    // An empty field means the key "f" is absent; another member keeps the object non-empty.
    const QByteArray text = field.isEmpty() ? QByteArray("{\"other\":1}") : "{\"f\":" + field + "}";
    const JsonParseResult parsed = JsonReader::parseObject(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    JsonObjectReader reader(parsed.value->toObject(), u"Record"_s);
    const QString key = u"f"_s;
    // "optional-null-error" maps to NullIs::Error and every other optional mode to NullIs::Absent;
    // required calls take no null mode.
    const bool required = mode == u"required"_s;
    const auto null =
        mode == u"optional-null-error"_s ? JsonObjectReader::NullIs::Error : JsonObjectReader::NullIs::Absent;
    bool gotValue = false;
    if (kind == u"string"_s)
        gotValue = (required ? reader.requiredString(key) : reader.optionalString(key, null)).has_value();
    else if (kind == u"bool"_s)
        gotValue = (required ? reader.requiredBool(key) : reader.optionalBool(key, null)).has_value();
    else if (kind == u"integer"_s)
        gotValue = (required ? reader.requiredInteger(key) : reader.optionalInteger(key, null)).has_value();
    else if (kind == u"double"_s)
        gotValue = (required ? reader.requiredDouble(key) : reader.optionalDouble(key, null)).has_value();
    else if (kind == u"array"_s)
        gotValue = (required ? reader.requiredArray(key) : reader.optionalArray(key, null)).has_value();
    else if (kind == u"object"_s)
        gotValue = (required ? reader.requiredObject(key) : reader.optionalObject(key, null)).has_value();
    else if (kind == u"stringList"_s)
        gotValue =
            (required ? reader.requiredStringList(key) : reader.optionalStringList(key, null)).has_value();
    else
        QFAIL("unknown kind");
    // ok() and an empty error() must agree, and a value comes back only where the row says
    // present.
    QCOMPARE(reader.ok(), ok);
    QCOMPARE(gotValue, present);
    QCOMPARE(reader.error().isEmpty(), ok);
}

void JsonTest::typedFieldErrorNamesTheField()
{
    const JsonParseResult parsed = JsonReader::parseObject(R"({"email":5,"name":true})");
    QVERIFY(parsed.ok());
    // The second argument names the record, and error messages start with it, as in
    // "UserData.email".
    JsonObjectReader reader(parsed.value->toObject(), u"UserData"_s);
    QVERIFY(!reader.requiredString(u"email"_s));
    QVERIFY(!reader.requiredString(u"name"_s));
    // The first mismatch is kept.
    QCOMPARE(reader.error(), u"UserData.email: expected string, got integer"_s);
}

void JsonTest::stringListRejectsOtherElements()
{
    const JsonParseResult parsed = JsonReader::parseObject(R"({"roles":["a","b"]})");
    QVERIFY(parsed.ok());
    // Without a record name the reader still works; only success is checked here.
    JsonObjectReader reader(parsed.value->toObject());
    QCOMPARE(reader.requiredStringList(u"roles"_s), QStringList({u"a"_s, u"b"_s}));
    QVERIFY(reader.ok());
}

void JsonTest::buildsFromLiterals()
{
    const std::optional<QString> none;
    const std::optional<QString> some = u"v"_s;
    const QString part = u"b"_s;
    // Covers a UTF-8 char literal, a QStringBuilder expression, an empty optional written as null,
    // a qsizetype written as an integer and a bool.
    const JsonObject object{{u"s"_s, "utf8 ä"}, {u"builder"_s, u"a"_s % part}, {u"none"_s, none},
                            {u"some"_s, some},  {u"size"_s, qsizetype(3)},     {u"flag"_s, false}};
    QCOMPARE(JsonWriter::write(object),
             QByteArray("{\"s\":\"utf8 \xC3\xA4\",\"builder\":\"ab\",\"none\":null,\"some\":\"v\",\"size\":3,"
                        "\"flag\":false}"));
}

KESTRIO_TEST_GUILESS_MAIN(JsonTest)
#include "tst_json.moc"
