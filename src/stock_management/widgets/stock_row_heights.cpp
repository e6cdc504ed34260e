/*
 * Caches the stock rows' heights at two levels: by record identity, valid only for the same width,
 * form and information flag, and beneath that by the row's content key, which any record with the
 * same texts and optional lines shares. Head heights sit in four slots by wide and expanded. A
 * theme change clears all three caches, and a growing record cache is dropped whole once it passes
 * keptRecords.
 */
#include "stock_management/widgets/stock_row_heights.h"

#include "stock_management/widgets/stock_row_painter.h"
#include "theme/apply_theme.h"

namespace kestrio {

namespace {

// Which optional lines a row has, and the trailing icon it leaves room for.
int linesOf(const StockManagementProduct &product, bool information)
{
    // For example, a lab-line product with a composition, shown with the information icon, gives 1
    // | 2 | 64 = 67.
    const bool remark = product.remark() && !product.remark()->isEmpty();
    return (product.productType() == SimpleProductType::labLine ? 1 : 0) | (product.composition() ? 2 : 0)
           | (remark ? 4 : 0) | (product.barcode() ? 8 : 0) | (product.productionDate() ? 16 : 0)
           | (product.expiryDate() ? 32 : 0) | (information ? 64 : 0);
}

} // namespace

void StockRowHeights::checkTheme()
{
    // On the first call no theme is recorded, so the empty caches are simply tagged with the
    // current one.
    if (m_measuredWith && *m_measuredWith == currentTheme())
        return;
    m_rows.clear();
    m_byRecord.clear();
    m_heads.fill(-1);
    m_measuredWith = currentTheme();
}

int StockRowHeights::productRow(const StockManagementProduct &product, int rowWidth, Form form,
                                bool information)
{
    if (!m_measuredWith)
        checkTheme();
    const auto known = m_byRecord.constFind(product.identity());
    // A record hit needs the same width, form and flag; otherwise the row is looked up by key and
    // the entry is replaced.
    if (known != m_byRecord.cend() && known->width == rowWidth && known->form == form
        && known->information == information)
        return known->height;
    // Records of an earlier delivery are let go once there are far more
    // than the list holds.
    if (m_byRecord.size() > keptRecords())
        m_byRecord.clear();
    const int height = measuredRow(product, rowWidth, form, information);
    m_byRecord.insert(product.identity(), Known{product, height, rowWidth, form, information});
    return height;
}

void StockRowHeights::startLayout(qsizetype rows)
{
    m_rowsLaidOut = rows;
    if (m_byRecord.size() > keptRecords())
        m_byRecord.clear();
}

// For example, a layout of 1000 rows keeps up to 1000 + 500 + 4096 = 5596 records.
qsizetype StockRowHeights::keptRecords() const
{
    // Room for a search that narrows the list and the one that widens it again.
    return m_rowsLaidOut + m_rowsLaidOut / 2 + 4096;
}

int StockRowHeights::measuredRow(const StockManagementProduct &product, int rowWidth, Form form,
                                 bool information)
{
    Key key{product.name(),
            product.materialNumber(),
            product.composition().value_or(QString()),
            linesOf(product, information),
            rowWidth,
            form};
    auto found = m_rows.constFind(key);
    if (found != m_rows.cend())
        return *found;
    const int height =
        form == Form::wideItem
            ? StockRowPainter::wideItemHeight(product, rowWidth)
            : StockRowPainter::productRowHeight(product, rowWidth, form == Form::listRow, information);
    m_rows.insert(std::move(key), height);
    return height;
}

int StockRowHeights::head(bool wide, bool expanded)
{
    if (!m_measuredWith)
        checkTheme();
    // The slot is 2 for wide plus 1 for expanded, so a wide expanded head uses slot 3; -1 means
    // not yet measured.
    int &height = m_heads.at((wide ? 2 : 0) + (expanded ? 1 : 0));
    if (height < 0)
        height = StockRowPainter::headHeight(wide, expanded);
    return height;
}

} // namespace kestrio
