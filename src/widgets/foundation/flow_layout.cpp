/*
 * Owns its items in a list and does every placement in doLayout. heightForWidth calls it with
 * apply false to measure, and setGeometry calls it with apply true to place the items. Items that
 * report isEmpty are skipped when hinting, measuring and placing. Each setter invalidates the
 * layout, so the next pass uses the new spacing or mode.
 */
#include "widgets/foundation/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace kestrio {

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_hSpacing(horizontalSpacing)
    , m_vSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns nullptr once the list is empty, which ends the loop; each item still held is
    // deleted here.
    while (QLayoutItem *item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::setHorizontalSpacing(int spacing)
{
    m_hSpacing = spacing;
    invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing)
{
    m_vSpacing = spacing;
    invalidate();
}

void FlowLayout::setStretchItems(bool on)
{
    m_stretch = on;
    invalidate();
}

void FlowLayout::setSpreadItems(bool on)
{
    m_spread = on;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the width matters for wrapping; the zero height is never read, and the measuring pass
    // places nothing.
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // At least as wide as the widest item; rows may wrap down to one item each.
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All items in one row.
    int width = 0;
    int height = 0;
    int visible = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++visible;
    }
    // n visible items leave n-1 gaps: widths 40 and 60 with spacing 8 give 108.
    width += std::max(0, visible - 1) * m_hSpacing;
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int FlowLayout::doLayout(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int left = area.x();
    const int right = area.x() + area.width();
    int y = area.y();
    int used = 0;

    QList<std::pair<QLayoutItem *, int>> row; // item and its height
    int rowWidth = 0;
    int rowHeight = 0;

    const auto flushRow = [&] {
        if (row.isEmpty()) {
            return;
        }
        if (apply) {
            // Clamped at zero: an area of 200 and a row of 170 leave 30.
            const int spare = std::max(0, area.width() - rowWidth);
            int x = left;
            for (qsizetype i = 0; i < row.size(); ++i) {
                const auto [item, itemHeight] = row.at(i);
                int w = item->sizeHint().width();
                if (m_stretch) {
                    // Share the spare width; the first items take the remainder pixels.
                    const auto n = static_cast<int>(row.size());
                    // A spare of 10 over 3 items adds 3 to each, and the first item gets one more:
                    // 4, 3, 3.
                    w += spare / n + (i < spare % n ? 1 : 0);
                }
                w = std::min(w, area.width());
                if (row.size() == 1 && (item->alignment() & Qt::AlignRight)) {
                    // A lone right-aligned item ends at the area's right edge.
                    x = right - w;
                }
                const int top = m_spread ? y + (rowHeight - itemHeight) / 2 : y;
                item->setGeometry(QRect(x, top, w, itemHeight));
                x += w + m_hSpacing;
                if (m_spread && !m_stretch && row.size() > 1) {
                    // The gaps share the spare width; the first gaps take the remainder pixels.
                    const auto gaps = static_cast<int>(row.size()) - 1;
                    // A spare of 10 across 4 items gives each of the 3 gaps 3 extra, and the first
                    // gap one more.
                    x += spare / gaps + (i < spare % gaps ? 1 : 0);
                }
            }
        }
        // The height used ends at the bottom of the last flushed row, without the vertical spacing
        // after it.
        used = y + rowHeight - area.y();
        y += rowHeight + m_vSpacing;
        row.clear();
        rowWidth = 0;
        rowHeight = 0;
    };

    for (QLayoutItem *item : m_items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        // An item wider than the area is cut to its width, so it fits a row of its own; a negative
        // area width counts as zero.
        const int w = std::min(hint.width(), std::max(area.width(), 0));
        const int needed = row.isEmpty() ? w : rowWidth + m_hSpacing + w;
        // Wraps only when the row already holds something, so every row keeps at least one item.
        if (!row.isEmpty() && left + needed > right) {
            flushRow();
        }
        rowWidth = row.isEmpty() ? w : rowWidth + m_hSpacing + w;
        const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : hint.height();
        rowHeight = std::max(rowHeight, h);
        row.append({item, h});
    }
    flushRow();

    const QMargins m = contentsMargins();
    return used + m.top() + m.bottom();
}

} // namespace kestrio
