#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <cstring>

namespace kestrio {

// Whether two byte sequences are equal. Keys and values of an answer are
// mostly a few bytes long, where a call to memcmp costs more than the
// comparison: up to 16 bytes are compared as two overlapping words.
inline bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    const char *x = a.data();
    const char *y = b.data();
    const auto word8 = [](const char *p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    const auto word4 = [](const char *p) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    };
    if (n >= 8 && n <= 16)
        return word8(x) == word8(y) && word8(x + n - 8) == word8(y + n - 8);
    if (n >= 4 && n < 8)
        return word4(x) == word4(y) && word4(x + n - 4) == word4(y + n - 4);
    if (n < 4) {
        for (qsizetype i = 0; i < n; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
    return std::memcmp(x, y, size_t(n)) == 0;
}

} // namespace kestrio
