#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrio {

// The heights of a list's rows, each measured or still estimated, with the
// offset of a row and the row at an offset in O(log n): a list of tens of
// thousands of rows then measures only the rows it shows.
class RowHeightTree {
public:
    // All rows estimated; O(n).
    void assign(std::vector<int> heights);
    // The first rows keep their heights, new rows take `height`; all estimated; O(n), in
    // place.
    void resize(int count, int height);
    void insert(int row, int count, int height);
    void remove(int row, int count);

    [[nodiscard]] int count() const { return int(m_heights.size()); }
    [[nodiscard]] int height(int row) const { return m_heights[std::size_t(row)]; }
    [[nodiscard]] bool isMeasured(int row) const { return m_measured[std::size_t(row)] != 0; }
    // Returns by how much the row's height changed.
    int setMeasured(int row, int height);
    void forget(int first, int last);
    void forgetAll();
    // Every row not measured takes `height`; O(n), in place.
    void estimateUnmeasured(int height);

    // The rows measured now and the sum of their heights, each row once: what the
    // estimates of the rest are made from.
    [[nodiscard]] int measuredCount() const { return m_measuredCount; }
    [[nodiscard]] std::int64_t measuredSum() const { return m_measuredSum; }

    // The sum of the heights above the row; count() gives the total.
    [[nodiscard]] int offsetOf(int row) const;
    [[nodiscard]] int total() const { return m_total; }
    // The row that covers the offset: the first row for offsets above the list, the last
    // one below it, -1 when there are no rows.
    [[nodiscard]] int rowAt(int offset) const;

private:
    // The sums of the nodes above `from`; those up to it are kept.
    void build(std::size_t from = 0);
    // Rows first to end (exclusive) are estimates again.
    void unmeasure(std::size_t first, std::size_t end);

    std::vector<int> m_heights;
    std::vector<char> m_measured;
    // Fenwick sums, indexed from 1.
    std::vector<int> m_sums;
    int m_total = 0;
    int m_measuredCount = 0;
    std::int64_t m_measuredSum = 0;
};

} // namespace kestrio
