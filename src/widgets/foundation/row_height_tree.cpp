#include "widgets/foundation/row_height_tree.h"

#include <algorithm>
#include <bit>

namespace kestrio {

void RowHeightTree::assign(std::vector<int> heights)
{
    m_heights = std::move(heights);
    m_measured.assign(m_heights.size(), 0);
    build();
}

void RowHeightTree::insert(int row, int count, int height)
{
    m_heights.insert(m_heights.begin() + row, size_t(count), height);
    m_measured.insert(m_measured.begin() + row, size_t(count), 0);
    build();
}

void RowHeightTree::remove(int row, int count)
{
    m_heights.erase(m_heights.begin() + row, m_heights.begin() + row + count);
    m_measured.erase(m_measured.begin() + row, m_measured.begin() + row + count);
    build();
}

void RowHeightTree::build()
{
    const size_t n = m_heights.size();
    m_sums.assign(n + 1, 0);
    m_total = 0;
    for (size_t i = 1; i <= n; ++i) {
        m_sums[i] += m_heights[i - 1];
        m_total += m_heights[i - 1];
        const size_t parent = i + (i & -i);
        if (parent <= n)
            m_sums[parent] += m_sums[i];
    }
}

int RowHeightTree::setMeasured(int row, int height)
{
    m_measured[size_t(row)] = 1;
    const int delta = height - m_heights[size_t(row)];
    if (delta == 0)
        return 0;
    m_heights[size_t(row)] = height;
    m_total += delta;
    for (size_t i = size_t(row) + 1; i < m_sums.size(); i += i & -i)
        m_sums[i] += delta;
    return delta;
}

void RowHeightTree::forget(int first, int last)
{
    std::fill(m_measured.begin() + first, m_measured.begin() + last + 1, 0);
}

void RowHeightTree::forgetAll()
{
    std::fill(m_measured.begin(), m_measured.end(), 0);
}

int RowHeightTree::offsetOf(int row) const
{
    int sum = 0;
    for (size_t i = size_t(std::clamp(row, 0, count())); i > 0; i -= i & -i)
        sum += m_sums[i];
    return sum;
}

int RowHeightTree::rowAt(int offset) const
{
    if (m_heights.empty())
        return -1;
    // The last row whose rows above end at or before the offset.
    size_t at = 0;
    int rest = offset;
    for (size_t step = std::bit_floor(m_heights.size()); step > 0; step >>= 1) {
        if (at + step <= m_heights.size() && m_sums[at + step] <= rest) {
            at += step;
            rest -= m_sums[at];
        }
    }
    return std::min(int(at), count() - 1);
}

} // namespace kestrio
