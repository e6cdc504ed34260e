#pragma once

#include "product_information/model/product_card_parts.h"

#include <QWidget>

namespace kestrio {

// The laboratory box of further details: compact label-value rows.
class ProductExtraInformationWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProductExtraInformationWidget(const QList<ProductLabelValue> &rows, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kestrio
