#pragma once

#include <QtGlobal>

namespace kestrio::records {

// Jenkins one-at-a-time mixing kept to 29 bits: the hash of a record is its
// fields' hashes combined in order, starting at 0 and finished once.
struct HashCombine {
    [[nodiscard]] static constexpr quint32 combine(quint32 hash, quint32 value)
    {
        hash = 0x1fffffff & (hash + value);
        hash = 0x1fffffff & (hash + ((0x0007ffff & hash) << 10));
        return hash ^ (hash >> 6);
    }

    [[nodiscard]] static constexpr quint32 finish(quint32 hash)
    {
        hash = 0x1fffffff & (hash + ((0x03ffffff & hash) << 3));
        hash = hash ^ (hash >> 11);
        return 0x1fffffff & (hash + ((0x00003fff & hash) << 15));
    }
};

} // namespace kestrio::records
