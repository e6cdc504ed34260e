#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kestrio {

// The backend's answer to a document download: the base64 text in "data" of the
// first entry of "material".
class DocumentAnswer {
public:
    // The document's bytes; none when the answer holds no readable, non-empty document.
    [[nodiscard]] static std::optional<QByteArray> decode(QByteArrayView body);
};

} // namespace kestrio
