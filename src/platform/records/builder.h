#pragma once

#include "platform/records/result.h"

#include <optional>

namespace kestrio::records {

template <class F> class Record;

// The mutable side of a record: its fields (the struct F) plus at most one held
// value, the value handed to replace() or built last. Touching the fields
// (operator-> / operator*) first copies a held value into them, so a builder
// that nobody edits copies nothing and builds the very same value again.
// Include "platform/records/record.h", which defines build().
template <class F> class Builder {
public:
    Builder() = default;

    F *operator->()
    {
        unpack();
        return &m_fields;
    }
    F &operator*()
    {
        unpack();
        return m_fields;
    }

    void replace(const Record<F> &value) { m_held = value; }

    template <class Fn> Builder &update(Fn &&updates)
    {
        updates(*this);
        return *this;
    }

    // The record, or the first failure in a fixed order: a nested record that
    // cannot be built (in field order), else the first unset required field.
    // On failure the fields stay as they are.
    Result<Record<F>> build();

private:
    void unpack();

    std::optional<Record<F>> m_held;
    F m_fields;
};

} // namespace kestrio::records
