#pragma once

#include "order_history/order_history_fixture.h"

#include "order_history/widgets/order_history_rows_model.h"
#include "scan/widgets/scanned_product_list_model.h"

namespace kestrio::test {

// The order history's rows: its cards, or with the list view its item rows.
inline OrderHistoryRowsModel *historyRowsModel(bool list)
{
    HistoryFixture history;
    if (list)
        history.notifier->toggleView();
    history.emit();
    auto *model = new OrderHistoryRowsModel;
    model->setState(history.state());
    return model;
}

// Three scanned cylinders of one gas.
inline ScannedProductListModel *scanRowsModel()
{
    auto *model = new ScannedProductListModel;
    QList<ScannedProductListModel::Row> rows;
    for (const char *cylinder : {"101", "102", "103"}) {
        SimpleProduct product;
        product.materialName = QStringLiteral("Argon 4.6");
        product.materialNumber = QStringLiteral("102532101");
        product.cylinderNumber = QString::fromLatin1(cylinder);
        product.deliveryDate = QStringLiteral("02.01.2024");
        rows.append({QString::fromLatin1(cylinder), product});
    }
    model->setRows(rows);
    return model;
}

} // namespace kestrio::test
