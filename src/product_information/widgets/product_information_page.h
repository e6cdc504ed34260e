#pragma once

#include "product_information/model/full_info_product.h"

#include <QWidget>

namespace kestrio {

class ProviderContainer;

// One product on a page of its own, pushed onto a tab's navigator in the
// narrow layout.
class ProductInformationPage : public QWidget {
    Q_OBJECT
public:
    ProductInformationPage(ProviderContainer &container, FullInfoProduct product, QWidget *parent = nullptr);
};

} // namespace kestrio
