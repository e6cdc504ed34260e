#include "product_information/widgets/stateful_product_information_column.h"

namespace kestrio {

StatefulProductInformationColumn::StatefulProductInformationColumn(ProviderContainer &, SideDescriptionType,
                                                                   QWidget *parent)
    : QWidget(parent)
{
}

} // namespace kestrio
