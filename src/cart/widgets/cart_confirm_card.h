#pragma once

#include "common/product_display/model/simple_product.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace kestrio {

// A read-only line of the confirmation page: the coloured "× quantity" block
// beside the product (name, number, composition, barcode) and its comment
// on one line; a wish without product shows only its text.
class CartConfirmCard : public QWidget {
    Q_OBJECT

public:
    CartConfirmCard(const QColor &color, const SimpleProduct &product, int quantity,
                    const std::optional<QString> &comment, QWidget *parent = nullptr);
    // A wish that names no product.
    CartConfirmCard(const QColor &color, const QString &description, int quantity, QWidget *parent = nullptr);

    // "×", a thin space and the quantity.
    [[nodiscard]] static QString quantityText(int quantity);

private:
    void build(const QColor &color, int quantity, QWidget *column);
};

} // namespace kestrio
