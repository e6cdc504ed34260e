#include "platform/text/base64_pieces.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestrio {

Base64Pieces::Base64Pieces(QByteArrayView text, qsizetype pieceChars)
    : m_text(text)
    , m_pieceChars(std::max<qsizetype>(4, pieceChars / 4 * 4))
{
}

std::optional<QByteArrayView> Base64Pieces::next()
{
    if (m_at >= m_text.size())
        return QByteArrayView();
    const qsizetype length = std::min(m_pieceChars, m_text.size() - m_at);
    const bool last = m_at + length == m_text.size();
    m_piece.resize(length);
    std::memcpy(m_piece.data(), m_text.data() + m_at, size_t(length));
    m_at += length;
    // Decoded where it lies: the piece's buffer becomes the decoded bytes.
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(std::move(m_piece), QByteArray::AbortOnBase64DecodingErrors);
    m_piece = std::move(decoded.decoded);
    if (!decoded)
        return std::nullopt;
    // Padding may only end the whole text: a piece before the last one that
    // decodes to less than three bytes per four characters held some.
    if (!last && m_piece.size() != length / 4 * 3)
        return std::nullopt;
    return QByteArrayView(m_piece);
}

} // namespace kestrio
