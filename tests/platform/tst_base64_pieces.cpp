#include "platform/text/base64_pieces.h"
#include "support/registered_test.h"

#include <QtTest>

using namespace kestrio;

// Decoded a piece at a time, a text must be judged and decoded as Qt judges and
// decodes it whole, wherever the pieces end.
class Base64PiecesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesAsTheWholeText_data();
    void decodesAsTheWholeText();
};

void Base64PiecesTest::decodesAsTheWholeText_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray long64 = QByteArray("a document of some length, \xff\xfe binary too").toBase64();
    const QList<QByteArray> texts{
        "",
        "QQ==",
        "QUI=",
        "QUJD",
        long64,
        // Padding ends the text only: at the end of a piece that is not the last it is refused.
        "QQ==QUJD",
        "QUI=QUJD",
        "QUJDQQ==QUJD",
        "QQ==QQ==",
        // What Qt takes without padding, or refuses, at the end.
        "QUJDQ",
        "QUJDQQ",
        "QUJDQUI",
        "QUJDQQ=",
        "QUJDQ===",
        // Characters outside the alphabet, in the first piece or a later one.
        "QU JD",
        "QUJD\nQUJD",
        "QUJDQU-D",
        "QUJDQU\xc3\xa9",
        "=QUJD",
    };
    for (const QByteArray &text : texts)
        QTest::newRow(text.isEmpty() ? "empty" : text.toPercentEncoding("=").constData()) << text;
}

void Base64PiecesTest::decodesAsTheWholeText()
{
    QFETCH(QByteArray, text);
    const QByteArray::FromBase64Result whole =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    for (const qsizetype pieceChars : {4, 8, 12, 1000}) {
        Base64Pieces pieces(text, pieceChars);
        QByteArray decoded;
        bool refused = false;
        for (;;) {
            const std::optional<QByteArrayView> piece = pieces.next();
            if (!piece) {
                refused = true;
                break;
            }
            if (piece->isEmpty())
                break;
            decoded += *piece;
        }
        QVERIFY2(refused == !whole, qPrintable(QString::number(pieceChars)));
        if (whole)
            QCOMPARE(decoded, whole.decoded);
    }
}

KESTRIO_TEST_GUILESS_MAIN(Base64PiecesTest)
#include "tst_base64_pieces.moc"
