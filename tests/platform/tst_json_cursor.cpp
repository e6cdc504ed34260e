/*
 * Tests JsonCursor, which reads a byte array in place, against JsonReader, along with
 * SharedTextPool and sameBytes. The first check skips one whole value, calls finish and demands
 * the same verdict, message and offset as the tree reader for every row. The walk test shows the
 * call order: peekKind, enterObject, nextKey per member, enterArray and nextElement per element,
 * then readString or skipValue for each value, and finish at the end. The remaining checks cover
 * readPlainString returning views into the input, the pool sharing one QString per byte sequence,
 * and sameBytes seeing a change at every position.
 */
#include "platform/json/json_cursor.h"
#include "platform/json/json_reader.h"
#include "platform/json/shared_text_pool.h"
#include "platform/json/short_bytes.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;
using namespace Qt::StringLiterals;

// The cursor must accept and refuse what the tree reader does, with the same
// message at the same place: answers read either way must not differ.
class JsonCursorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void judgesLikeTheReader_data();
    void judgesLikeTheReader();
    void walksMembersAndElements();
    void plainStringsStayInTheInput_data();
    void plainStringsStayInTheInput();
    void poolSharesOneTextPerByteSequence();
    void shortBytesSeeEveryByte();
};

void JsonCursorTest::judgesLikeTheReader_data()
{
    QTest::addColumn<QByteArray>("text");
    // Mostly the reader's own accept and reject rows; the last three nest 256 and 257 arrays, and
    // 256 inside an object, so depth counting must match as well.
    const QList<QByteArray> texts{
        R"({"a":[1,-0.5,2e3,true,false,null,"x"],"b":{},"c":[]})",
        R"({"\u0061":1,"a":2,"é":"\ud83d\ude00"})",
        " \t\n[ 1 , { \"k\" : [ ] } ]\r\n",
        "{\"" + QByteArray(70, 'k') + "\":\"" + QByteArray(70, 'v') + "\"}",
        "",
        " ",
        "{",
        "[1,",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        R"({"a":1 "b":2})",
        R"([1 2])",
        "{a:1}",
        "01",
        "1.",
        "-",
        "1e",
        "1e999",
        "1" + QByteArray(400, '0') + ".5",
        "1e-999",
        "tru",
        "nul",
        "[1]x",
        "\"a\tb\"",
        R"("\x41")",
        R"("\u12g4")",
        "\"abc\\",
        "{\"a\xFF\":1}",
        "[\"ok\",\"\xC0\x80\"]",
        "[\"x\xED\xA0\x80\\n\"]",
        "[\"" + QByteArray(70, 'a') + "\xFF\"]",
        "{\"a\x1F\":1}",
        "\xEF\xBB\xBF{}",
        QByteArray("[1]\0", 4),
        "<html>502</html>",
        QByteArray(256, '[') + QByteArray(256, ']'),
        QByteArray(257, '[') + QByteArray(257, ']'),
        "{\"a\":" + QByteArray(256, '[') + QByteArray(256, ']') + "}",
    };
    // Names are the index plus the first 24 bytes percent-encoded, except JSON punctuation, so
    // control bytes and invalid UTF-8 print readably; the index keeps names distinct.
    for (qsizetype i = 0; i < texts.size(); ++i)
        QTest::addRow("%lld: %s", qlonglong(i),
                      texts.at(i).left(24).toPercentEncoding(" []{}\":,").constData())
            << texts.at(i);
}

void JsonCursorTest::judgesLikeTheReader()
{
    QFETCH(QByteArray, text);
    const JsonParseResult tree = JsonReader::parse(text);
    JsonCursor cursor(text);
    // finish runs only if skipValue succeeded, and must refuse trailing text such as "[1]x" the
    // way the reader does.
    const bool ok = cursor.skipValue() && cursor.finish();
    QCOMPARE(ok, tree.ok());
    QCOMPARE(cursor.failed(), !tree.ok());
    QCOMPARE(cursor.error(), tree.error);
    QCOMPARE(cursor.errorOffset(), tree.errorOffset);
}

void JsonCursorTest::walksMembersAndElements()
{
    const QByteArray text = R"({"list":["one","two","one"],"n\u0061me":"x","skip":{"deep":[1,{"a":null}]}})";
    JsonCursor cursor(text);
    QCOMPARE(cursor.peekKind(), JsonCursor::Kind::Object);
    QVERIFY(cursor.enterObject());
    JsonCursor::Key key;

    QVERIFY(cursor.nextKey(key));
    QVERIFY(key.is(QLatin1StringView("list")));
    // A key without escapes reports escaped as false.
    QVERIFY(!key.escaped);
    QVERIFY(cursor.enterArray());
    QStringList read;
    const QChar *firstOne = nullptr;
    // nextElement returns false at the closing bracket, ending the array and returning to the
    // object's members.
    while (cursor.nextElement()) {
        const std::optional<QString> s = cursor.readString(true);
        QVERIFY(s);
        if (*s == u"one"_s) {
            // Shared texts: the second "one" is the first one's string.
            if (firstOne)
                QCOMPARE(s->constData(), firstOne);
            firstOne = s->constData();
        }
        read << *s;
    }
    QCOMPARE(read, QStringList({u"one"_s, u"two"_s, u"one"_s}));

    QVERIFY(cursor.nextKey(key));
    QVERIFY(key.escaped);
    QVERIFY(key.is(QLatin1StringView("name")));
    QCOMPARE(cursor.readString(false), u"x"_s);

    QVERIFY(cursor.nextKey(key));
    QVERIFY(key.is(QLatin1StringView("skip")));
    QVERIFY(cursor.skipValue());
    // nextKey returns false at the closing brace, so the object had exactly three members.
    QVERIFY(!cursor.nextKey(key));
    QVERIFY(cursor.finish());
    QVERIFY(!cursor.failed());
}

void JsonCursorTest::plainStringsStayInTheInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("value"); // as readString reads it, null for an error
    QTest::newRow("ASCII") << QByteArray(R"("abc")") << true << u"abc"_s;
    QTest::newRow("empty") << QByteArray(R"("")") << true << QString(u""_s);
    QTest::newRow("UTF-8") << QByteArray("\"Stra\xC3\x9F"
                                         "e\"")
                           << true << u"Straße"_s;
    QTest::newRow("escape") << QByteArray(R"("a\nb")") << false << u"a\nb"_s;
    QTest::newRow("invalid UTF-8") << QByteArray("\"a\xFF\"") << false << QString();
    QTest::newRow("control character") << QByteArray("\"a\x01\"") << false << QString();
    QTest::newRow("unterminated") << QByteArray("\"abc") << false << QString();
    // Long texts are passed several bytes at a time: what stops the string counts wherever it lies.
    const QByteArray run(13, 'a');
    // Two runs of 13 make a 26-byte string, long enough to be passed several bytes at a time.
    QTest::newRow("long") << "\"" + run + run + "\"" << true << QString::fromLatin1(run + run);
    QTest::newRow("long, UTF-8 after a run")
        << "\"" + run + "\xC3\x9F" + run + "\"" << true
        << QString::fromLatin1(run) + u"\u00DF"_s + QString::fromLatin1(run);
    QTest::newRow("long, escape after a run") << "\"" + run + "\\/" + run + "\"" << false
                                              << QString::fromLatin1(run) + u"/"_s + QString::fromLatin1(run);
    QTest::newRow("long, control character after a run")
        << "\"" + run + "\x1F" + run + "\"" << false << QString();
    QTest::newRow("long, invalid UTF-8 after a run") << "\"" + run + run + "\xFF\"" << false << QString();
    QTest::newRow("long, unterminated") << "\"" + run + run << false << QString();
}

void JsonCursorTest::plainStringsStayInTheInput()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, plain);
    QFETCH(QString, value);
    JsonCursor cursor(text);
    const std::optional<QByteArrayView> raw = cursor.readPlainString();
    QCOMPARE(raw.has_value(), plain);
    if (plain) {
        // The view points into text itself and ends before the closing quote, so the string was
        // not copied.
        QVERIFY(raw->data() >= text.constData()
                && raw->data() + raw->size() < text.constData() + text.size());
        QCOMPARE(QString::fromUtf8(*raw), value);
        // On success the cursor stands past the closing quote, here at the end of input.
        QCOMPARE(cursor.position(), text.size());
        QVERIFY(cursor.finish());
        return;
    }
    // Nothing was consumed: the string is read the ordinary way.
    QCOMPARE(cursor.position(), 0);
    // readString still tells escapes, which give a value, from errors, which give none and leave
    // the cursor failed.
    const std::optional<QString> read = cursor.readString(false);
    QCOMPARE(read.has_value(), !value.isNull());
    if (read)
        QCOMPARE(*read, value);
    else
        QVERIFY(cursor.failed());
}

void JsonCursorTest::poolSharesOneTextPerByteSequence()
{
    SharedTextPool pool;
    // Enough distinct texts to make the table grow several times.
    QList<QByteArray> bytes;
    // 2000 texts from only 700 numbers, with é on every third, so many byte sequences repeat; two
    // empty ones are added at the end.
    for (int i = 0; i < 2000; ++i)
        bytes << "v" + QByteArray::number(i % 700) + (i % 3 ? "" : "\xC3\xA9");
    bytes << QByteArray("") << QByteArray("");
    // Maps each byte sequence to the data pointer of the first text the pool returned for it.
    QHash<QByteArray, const QChar *> first;
    for (const QByteArray &b : bytes) {
        const QString &text = pool.text(b);
        QCOMPARE(text, QString::fromUtf8(b));
        if (const auto it = first.constFind(b); it != first.constEnd())
            QCOMPARE(text.constData(), it.value());
        else
            first.insert(b, text.constData());
    }
    // Equal bytes at another place in memory find the same text.
    const QByteArray copy = QByteArray("v5") + QByteArray();
    QCOMPARE(pool.text(copy).constData(), first.value("v5"));
    // Different bytes must get different texts.
    QVERIFY(first.value("v5") != first.value("v6"));
}

// Each length compares in its own way (bytes, two 4-byte or 8-byte words,
// memcmp): a difference at any position must show.
void JsonCursorTest::shortBytesSeeEveryByte()
{
    // Lengths 0 to 40 pass through every comparison path named above.
    for (int n = 0; n <= 40; ++n) {
        QByteArray a(n, 'x');
        for (int i = 0; i < n; ++i)
            a[i] = char('a' + i % 26);
        const QByteArray same = QByteArray(a.constData(), n);
        QVERIFY(sameBytes(a, same));
        // A prefix one byte shorter must differ; n == 0 has no shorter prefix.
        QVERIFY(!sameBytes(a, a.left(n - 1)) || n == 0);
        for (int i = 0; i < n; ++i) {
            QByteArray other = a;
            // XOR with 0x20 flips one bit, so exactly one byte differs.
            other[i] = char(other[i] ^ 0x20);
            QVERIFY2(!sameBytes(a, other), qPrintable(u"length %1, byte %2"_s.arg(n).arg(i)));
        }
    }
}

KESTRIO_TEST_GUILESS_MAIN(JsonCursorTest)
#include "tst_json_cursor.moc"
