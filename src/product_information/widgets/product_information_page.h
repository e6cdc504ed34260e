#pragma once

#include "product_information/model/full_info_product.h"

#include <QWidget>

namespace kestrio {

class ProviderContainer;
class StatefulProductInformationCard;

// One product on a page of its own, pushed onto a tab's navigator in the
// narrow layout.
class ProductInformationPage : public QWidget {
    Q_OBJECT
public:
    ProductInformationPage(ProviderContainer &container, FullInfoProduct product, QWidget *parent = nullptr);

    [[nodiscard]] StatefulProductInformationCard *card() const { return m_card; }

private:
    StatefulProductInformationCard *m_card;
};

} // namespace kestrio
