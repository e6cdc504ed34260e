#pragma once

#include <QHashFunctions>

#include <optional>

// Hash pieces of the cart records: each record type starts from its own seed.
namespace kestrio::cart_hash {

// Seeds that keep records of different types with equal fields apart.
inline constexpr size_t kProductNameSeed = 0x43504e4d;
inline constexpr size_t kProductSeed = 0x43505244;
inline constexpr size_t kEntrySeed = 0x43454e54;
inline constexpr size_t kRequestSeed = 0x43524551;
inline constexpr size_t kAddressSeed = 0x43414444;
inline constexpr size_t kDataSeed = 0x43444154;

struct Hasher {
    size_t seed;
    QtPrivate::QHashCombine combine;

    template <typename T> Hasher &add(const T &value)
    {
        seed = combine(seed, value);
        return *this;
    }
    template <typename T> Hasher &add(const std::optional<T> &value)
    {
        // A fixed stand-in keeps "none" apart from an empty value.
        if (value)
            return add(*value);
        seed = combine(seed, 0x5f3759df);
        return *this;
    }
    template <typename T> Hasher &add(const QList<T> &values)
    {
        seed = combine(seed, values.size());
        for (const T &value : values)
            add(value);
        return *this;
    }
};

} // namespace kestrio::cart_hash
