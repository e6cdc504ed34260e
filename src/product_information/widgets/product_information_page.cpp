/*
 * Builds a standalone page for one product. It sets the navigator title and stacks a header, a
 * spacer and a StatefulProductInformationCard in a column. The column is wrapped in page padding
 * inside a vertical scroll area, which is handed to PageLayoutBuilder. Only the product's
 * uniqueOrderID is used; the card loads and follows the product by itself.
 */
#include "product_information/widgets/product_information_page.h"

#include "l10n/s.h"
#include "product_information/widgets/stateful_product_information_card.h"
#include "widgets/controls/fixed_space.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrio {

ProductInformationPage::ProductInformationPage(ProviderContainer &container, FullInfoProduct product,
                                               QWidget *parent)
    : QWidget(parent)
{
    Navigator::setPageTitle(this, S::product_productInformation_page_header());
    auto *column = new QWidget;
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(new HeaderWidget(S::product_productInformation_page_header()));
    columnLayout->addWidget(FixedSpace::vertical(FixedSpaceSize::normal));
    m_card = new StatefulProductInformationCard(container, product.uniqueOrderID);
    columnLayout->addWidget(m_card);
    // The stretch keeps the card at the top when the page is taller than its content.
    columnLayout->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget with the horizontal bar switched off makes the content track the viewport
    // width, so the page scrolls only vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new PagePadding(column));
    // Auto-fill is turned off on both the viewport and the padded content, so the page background
    // shows through.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageLayoutBuilder(scroll));
}

} // namespace kestrio
