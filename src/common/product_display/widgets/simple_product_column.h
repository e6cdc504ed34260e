#pragma once

#include "common/product_display/model/simple_product.h"
#include "theme/text_style.h"

#include <QList>
#include <QWidget>

namespace kestrio {

// The product column of a stock, scan, cart or history row: text lines from
// top to bottom, with a layout of its own for special gases. Only the cart's
// cards are compact; selected rows are highlighted (white text).
class SimpleProductColumn : public QWidget {
    Q_OBJECT
public:
    // One line of the column. A labelled line has the label on the left and
    // the value right-aligned on the same line.
    struct Line {
        QString label;
        QString text;
        TextStyle labelStyle;
        TextStyle textStyle;
        // One line, cut with an ellipsis.
        bool elide = false;

        [[nodiscard]] bool isLabelled() const { return !label.isNull(); }
    };

    SimpleProductColumn(const SimpleProduct &product, bool isCompact, bool highlighted,
                        QWidget *parent = nullptr);

    // The lines shown, for the widget and for delegates that paint rows.
    [[nodiscard]] static QList<Line> lines(const SimpleProduct &product, bool isCompact, bool highlighted);

    [[nodiscard]] const SimpleProduct &product() const { return m_product; }

private:
    SimpleProduct m_product;
};

} // namespace kestrio
