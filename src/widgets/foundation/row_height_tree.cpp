/*
 * Keeps the heights of a list's rows in a Fenwick tree over `m_heights`, with `m_sums` indexed
 * from 1, and caches the total. It also keeps a per-row measured flag with a running count and
 * height sum. Structural changes (`assign`, `resize`, `insert`, `remove`, `estimateUnmeasured`)
 * rewrite the vectors and rebuild the sums in O(n). `setMeasured` updates a single row in O(log
 * n). `offsetOf` reads a prefix sum and `rowAt` finds a row by descending the tree.
 */
#include "widgets/foundation/row_height_tree.h"

#include <algorithm>
#include <bit>

namespace kestrio {

void RowHeightTree::assign(std::vector<int> heights)
{
    m_heights = std::move(heights);
    // Every row starts estimated, so earlier measurements are dropped.
    m_measured.assign(m_heights.size(), 0);
    m_measuredCount = 0;
    m_measuredSum = 0;
    build();
}

void RowHeightTree::resize(int count, int height)
{
    const std::size_t kept = std::min(std::size_t(count), m_heights.size());
    m_heights.resize(std::size_t(count), height);
    m_measured.assign(m_heights.size(), 0);
    m_measuredCount = 0;
    m_measuredSum = 0;
    // The sums over the rows that stay hold: a search that narrows the list only drops
    // sums, one that widens it adds those of the new rows.
    build(std::min(kept, m_sums.empty() ? 0 : m_sums.size() - 1));
}

void RowHeightTree::insert(int row, int count, int height)
{
    m_heights.insert(m_heights.begin() + row, size_t(count), height);
    m_measured.insert(m_measured.begin() + row, size_t(count), 0);
    build();
}

void RowHeightTree::remove(int row, int count)
{
    // Runs before the erase, so the measured sum loses the heights of the rows still there.
    unmeasure(std::size_t(row), std::size_t(row + count));
    m_heights.erase(m_heights.begin() + row, m_heights.begin() + row + count);
    m_measured.erase(m_measured.begin() + row, m_measured.begin() + row + count);
    build();
}

void RowHeightTree::build(std::size_t from)
{
    const std::size_t n = m_heights.size();
    m_sums.resize(n + 1);
    // A node's sum is its row's height and the sums of the nodes it covers, all before it.
    for (std::size_t node = from + 1; node <= n; ++node) {
        int sum = m_heights[node - 1];
        for (std::size_t step = 1; step < (node & -node); step <<= 1)
            sum += m_sums[node - step];
        m_sums[node] = sum;
    }
    // The total is the prefix sum over all rows.
    m_total = offsetOf(int(n));
}

int RowHeightTree::setMeasured(int row, int height)
{
    const int delta = height - m_heights[size_t(row)];
    // A first measurement adds the whole height to the measured sum; a re-measurement adds only
    // the change. Either way the sum is updated before the equal-height return below.
    if (m_measured[size_t(row)] == 0) {
        m_measured[size_t(row)] = 1;
        ++m_measuredCount;
        m_measuredSum += height;
    } else {
        m_measuredSum += delta;
    }
    if (delta == 0)
        return 0;
    m_heights[size_t(row)] = height;
    m_total += delta;
    // Walks up the nodes covering the row. Example: row 2 is node 3, then nodes 4, 8, 16 and so
    // on.
    for (size_t i = size_t(row) + 1; i < m_sums.size(); i += i & -i)
        m_sums[i] += delta;
    return delta;
}

void RowHeightTree::unmeasure(std::size_t first, std::size_t end)
{
    for (std::size_t row = first; row < end; ++row) {
        if (m_measured[row] != 0) {
            m_measured[row] = 0;
            --m_measuredCount;
            m_measuredSum -= m_heights[row];
        }
    }
}

void RowHeightTree::forget(int first, int last)
{
    unmeasure(std::size_t(first), std::size_t(last + 1));
}

void RowHeightTree::forgetAll()
{
    // Heights stay as they are; only the flags and the running count and sum reset.
    std::fill(m_measured.begin(), m_measured.end(), 0);
    m_measuredCount = 0;
    m_measuredSum = 0;
}

void RowHeightTree::estimateUnmeasured(int height)
{
    for (std::size_t row = 0; row < m_heights.size(); ++row) {
        if (m_measured[row] == 0)
            m_heights[row] = height;
    }
    build();
}

int RowHeightTree::offsetOf(int row) const
{
    int sum = 0;
    // Example: row 6 adds sums[6] (rows 5–6) and sums[4] (rows 1–4), the six rows above it. The
    // clamp makes a negative row give 0 and a row past the end give the total.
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
    // Example: heights 10, 20, 30 give sums[1]=10, sums[2]=30, sums[3]=30. For offset 35, step 2
    // takes node 2 (30 ≤ 35, rest 5). Step 1 rejects node 3 (30 > 5), so the result is row 2. A
    // negative offset never advances and gives row 0.
    for (size_t step = std::bit_floor(m_heights.size()); step > 0; step >>= 1) {
        if (at + step <= m_heights.size() && m_sums[at + step] <= rest) {
            at += step;
            rest -= m_sums[at];
        }
    }
    // An offset at or past the total would give `count()`, so it is clamped to the last row.
    return std::min(int(at), count() - 1);
}

} // namespace kestrio
