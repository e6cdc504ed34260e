#include "product_information/widgets/product_information_page.h"

namespace kestrio {

ProductInformationPage::ProductInformationPage(ProviderContainer &, FullInfoProduct, QWidget *parent) : QWidget(parent)
{
}

} // namespace kestrio
