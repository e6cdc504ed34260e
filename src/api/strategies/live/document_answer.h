#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kestrio {

// The backend's answer to a document download: the base64 text in "data" of the
// first entry of "material".
class DocumentAnswer {
public:
    // The document's base64 text inside the answer, which must be a JSON object
    // as strict as every other answer; none when the answer holds no such text. A
    // text the JSON escapes (some writers send "\/" for "/") is unescaped in place,
    // so that no copy of a large document's text is made; the answer's bytes
    // around it stay as they were. The view lives as long as the answer is not
    // changed.
    [[nodiscard]] static std::optional<QByteArrayView> base64Text(QByteArray &answer);
};

} // namespace kestrio
