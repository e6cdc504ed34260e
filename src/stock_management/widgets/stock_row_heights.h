#pragma once

#include "stock_management/model/stock_management_product.h"
#include "theme/theme.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace kestrio {

// The stock rows' heights by what decides them: the texts that may wrap,
// which of the optional lines a row has, its form and its width. A search
// lays out every row of the list again; a height is then looked up instead
// of measured (measuring builds the row's lines and a font for each).
class StockRowHeights {
public:
    enum class Form { listRow, cardRow, wideItem };

    // Forgets the heights when the theme they were measured with is gone.
    void checkTheme();

    [[nodiscard]] int productRow(const StockManagementProduct &product, int rowWidth, Form form,
                                 bool information);
    [[nodiscard]] int head(bool wide, bool expanded);
    // A layout of all the rows of a list this long begins: heights kept by
    // record (see m_byRecord) are let go when there are far more of them.
    void startLayout(qsizetype rows);

private:
    [[nodiscard]] qsizetype keptRecords() const;
    [[nodiscard]] int measuredRow(const StockManagementProduct &product, int rowWidth, Form form,
                                  bool information);

    struct Key {
        QString name;
        QString materialNumber;
        QString composition;
        int lines = 0;
        int width = 0;
        Form form = Form::listRow;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.name, key.materialNumber, key.composition, key.lines, key.width,
                              int(key.form));
        }
    };

    QHash<Key, int> m_rows;
    // Heights of the records laid out last, by the record itself: a
    // relayout after a search reads nothing of the records (their texts lie
    // in shared columns, a cache miss each). Each entry keeps its record, so
    // no other record can take its address.
    struct Known {
        StockManagementProduct product;
        int height = 0;
        int width = 0;
        Form form = Form::listRow;
        bool information = false;
    };
    QHash<const void *, Known> m_byRecord;
    std::array<int, 4> m_heads{-1, -1, -1, -1};
    std::optional<Theme> m_measuredWith;
    qsizetype m_rowsLaidOut = 0;
};

} // namespace kestrio
