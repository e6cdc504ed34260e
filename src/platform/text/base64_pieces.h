#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kestrio {

// Decodes a base64 text a piece at a time, judging it as
// QByteArray::fromBase64Encoding with AbortOnBase64DecodingErrors judges the
// whole text, so that a large document is never held decoded whole and its
// decoding can stop between pieces.
class Base64Pieces {
public:
    static constexpr qsizetype kPieceChars = qsizetype(4) * 1024 * 1024;

    // pieceChars is rounded down to whole groups of four characters.
    explicit Base64Pieces(QByteArrayView text, qsizetype pieceChars = kPieceChars);

    // The next piece of the decoded bytes, valid until the next call; an empty
    // view once all are out; none when the text is not base64.
    [[nodiscard]] std::optional<QByteArrayView> next();

private:
    QByteArrayView m_text;
    qsizetype m_pieceChars;
    qsizetype m_at = 0;
    // Each piece is decoded in this buffer, which is kept for the next one.
    QByteArray m_piece;
};

} // namespace kestrio
