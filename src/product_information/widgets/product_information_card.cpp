/*
 * Builds the whole product card once, in the constructor, from one product and the flags that
 * ProductCardParts derives from it and the user type. Those flags decide which optional rows
 * appear. Rows go top to bottom into a DefaultCard, each wrapped by child(), with a small divider
 * after each data row. User actions (status change, ordering, pressing a document) go out through
 * the callbacks in the params, and each callback is checked before it is called, so an unset one
 * makes its control do nothing. Later changes happen only through setDownloading, which updates
 * the stored params and the header.
 */
#include "product_information/widgets/product_information_card.h"

#include "l10n/s.h"
#include "product_information/widgets/bottle_status_select.h"
#include "product_information/widgets/pdf_button.h"
#include "product_information/widgets/product_extra_information_widget.h"
#include "product_information/widgets/product_information_card_header.h"
#include "product_information/widgets/product_label.h"
#include "theme/apply_theme.h"
#include "widgets/controls/amount_button_row.h"
#include "widgets/controls/colored_svg_asset_button.h"
#include "widgets/controls/default_card.h"
#include "widgets/controls/default_card_child.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/fixed_space.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/line_divider.h"
#include "widgets/foundation/flow_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Side-by-side row: the label keeps its natural width and the value gets stretch factor 1 with
// right alignment, so the value fills the remaining width and ends at the right edge. The value
// can be selected with the mouse for copying.
QWidget *labelValueRow(const QString &label, const QString &value)
{
    const ThemeExtras &extras = kit::extras();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(16);
    layout->addWidget(productLabel(label, extras.infoLabelStyle), 0, Qt::AlignVCenter);
    auto *valueLabel = productLabel(value, extras.infoValueStyle);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(valueLabel, 1);
    return row;
}

// The label on one line and the value centred on the next.
QWidget *labelValueMaxRow(const QString &label, const QString &value)
{
    const ThemeExtras &extras = kit::extras();
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(4);
    layout->addWidget(productLabel(label, extras.infoLabelStyle));
    auto *valueLabel = productLabel(value, extras.infoValueStyle);
    // Only horizontal centring is set. The value has a full line of its own below the label, so it
    // can use the whole card width.
    valueLabel->setAlignment(Qt::AlignHCenter);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(valueLabel);
    return row;
}

// The value right-aligned below the label, at most two lines.
QWidget *labelLongValueRow(const QString &label, const QString &value)
{
    const ThemeExtras &extras = kit::extras();
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(4);
    layout->addWidget(productLabel(label, extras.infoLabelStyle));
    // Cut with an ellipsis after two lines, so that a cut remark shows it is cut.
    auto *valueLabel = new ElidedLabel(value, extras.infoValueStyle.font(), extras.infoValueStyle.color, 2);
    valueLabel->setObjectName(QStringLiteral("longValue"));
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The tooltip carries the full text, so a value cut after two lines can still be read in full
    // on hover.
    valueLabel->setToolTip(value);
    layout->addWidget(valueLabel);
    return row;
}

// Every row the constructor adds goes through here, except the header and the FixedSpace spacers.
QWidget *child(QWidget *widget)
{
    return new DefaultCardChild(widget);
}

} // namespace

// m_parts reads m_params.product in the initialiser list. This works only because m_params is
// declared before m_parts, so it has already been moved in by then.
ProductInformationCard::ProductInformationCard(ProviderContainer &container,
                                               ProductInformationCardParams params, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_parts(ProductCardParts::of(m_params.product, m_params.isQelvoUser))
{
    const FullInfoProduct &product = m_params.product;
    const ThemeExtras &extras = kit::extras();
    const Theme &theme = currentTheme();

    auto *card = new DefaultCard({}, {}, true);
    // Each call appends a fresh small divider, so the rows between dividers decide how many there
    // are.
    const auto divider = [card] { card->addChild(child(new LineDivider(LineDividerSize::small))); };

    // The download state comes from the params, so a card rebuilt in the middle of a download
    // shows the indicator at once.
    m_header = new ProductInformationCardHeader(container, product, m_params.isDownloading);
    card->addChild(m_header);

    auto *name = productLabel(product.materialName, extras.productCardTitleStyle);
    name->setAlignment(Qt::AlignLeft);
    // The 12 px top margin separates the name from the header band above it.
    name->setContentsMargins(0, 12, 0, 0);
    card->addChild(child(name));
    card->addChild(child(productLabel(product.materialNumber, extras.productCardSubtitleStyle)));
    divider();

    // Each optional row is added only when its parts flag is set. The dates and the remark below
    // are dereferenced without a check, so each flag is relied on to mean that its optional holds
    // a value.
    if (m_parts.showMixtureName) {
        card->addChild(child(labelValueMaxRow(S::product_mixtureName_label(), product.lablineMixtureName)));
        divider();
    }
    card->addChild(child(labelValueRow(S::product_deliveryDate_label(), product.deliveryDate)));
    divider();
    if (m_parts.showProductionDate) {
        card->addChild(child(labelValueRow(S::product_productionDate_label(), *product.productionDate)));
        divider();
    }
    if (m_parts.showExpiryDate) {
        card->addChild(child(labelValueRow(S::product_expiryDate_label(), *product.expirationDate)));
        divider();
    }
    // longRemark picks the two-line elided row with a tooltip; otherwise the remark uses the
    // ordinary side-by-side row.
    if (m_parts.showRemark) {
        card->addChild(child(m_parts.longRemark
                                 ? labelLongValueRow(S::product_remark_label(), *product.remark)
                                 : labelValueRow(S::product_remark_label(), *product.remark)));
        divider();
    }

    // A label too long to stand beside the drop-down goes above it, on one line
    // where it fits, rather than squeezed into a narrow column of words.
    auto *statusRow = new QWidget;
    auto *statusLayout = new FlowLayout(statusRow, 16, 8);
    statusLayout->setContentsMargins(0, 8, 0, 8);
    statusLayout->setSpreadItems(true);
    m_statusLabel = new ElidedLabel(S::product_cylinderStatus_label(), extras.infoLabelStyle.font(),
                                    extras.infoLabelStyle.color, 0);
    statusLayout->addWidget(m_statusLabel);
    // The cylinder number is read from m_params when the user picks a status, not captured when
    // the card is built.
    m_status = new BottleStatusSelect(product.bottleStatus, [this](BottleStatus status) {
        if (m_params.onBottleStatusChanged)
            m_params.onBottleStatusChanged(m_params.product.cylinderNumber, status);
    });
    statusLayout->addWidget(m_status);
    card->addChild(child(statusRow));

    auto *orderRow = new QWidget;
    auto *orderLayout = new QVBoxLayout(orderRow);
    orderLayout->setContentsMargins(0, 8, 0, 8);
    orderLayout->setSpacing(8);
    orderLayout->addWidget(
        productLabel(S::product_getNewCylinder_label(), extras.infoValueStyle.withWeight(700)));
    // isRequest picks both the button text and its colour: blue for a request, green for a
    // reorder.
    const QString orderLabel =
        m_parts.isRequest ? S::product_getNew_request_button() : S::product_getNew_reorder_button();
    m_amount =
        new AmountButtonRow({.label = orderLabel,
                             .color = m_parts.isRequest ? extras.blueColor : extras.greenColor,
                             .onAction =
                                 [this](int amount) {
                                     // A product without a barcode passes an empty string, as
                                     // ProductInformationCardParams documents. The amount comes
                                     // from the row, which starts at 1.
                                     const FullInfoProduct &p = m_params.product;
                                     if (m_params.onOrder)
                                         m_params.onOrder(p.isSpecialGas, p.materialName, p.materialNumber,
                                                          p.barCode.value_or(QString()), p.sgUnique, amount);
                                 },
                             .initialAmount = 1});
    // The action button's accessible name is set to its visible text.
    m_amount->actionButton()->setAccessibleName(orderLabel);
    orderLayout->addWidget(m_amount);
    card->addChild(child(orderRow));

    auto *subHeader = productLabel(S::product_productInformation_subHeader(), theme.textTheme.displayMedium);
    subHeader->setContentsMargins(0, 8, 0, 8);
    card->addChild(child(subHeader));

    // Each document gets one PdfButton, centred by stretches on both sides. Only a document with a
    // reference gets a press handler; the reference is copied into the lambda by value, so it
    // outlives the loop.
    for (const ProductDocumentButton &document : m_parts.documents) {
        std::function<void()> onPressed;
        if (document.reference) {
            onPressed = [this, reference = *document.reference] {
                if (m_params.onShowPdf)
                    m_params.onShowPdf(reference);
            };
        }
        auto *button = new PdfButton(document.label, onPressed);
        m_documents.append(button);
        auto *line = new QWidget;
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 4, 0, 4);
        lineLayout->addStretch(1);
        lineLayout->addWidget(button);
        lineLayout->addStretch(1);
        card->addChild(child(line));
    }

    // A spacer always follows the documents. The extra box and its own spacer are added only when
    // there are extra rows; otherwise m_extra stays null and extraBox() returns nullptr.
    card->addChild(FixedSpace::vertical(FixedSpaceSize::normal));
    if (!m_parts.extraRows.isEmpty()) {
        m_extra = new ProductExtraInformationWidget(m_parts.extraRows);
        card->addChild(child(m_extra));
        card->addChild(FixedSpace::vertical(FixedSpaceSize::normal));
    }

    // The card fills this widget with no margins.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
}

// The flag is also kept in m_params, so params() reports the current download state.
void ProductInformationCard::setDownloading(bool downloading)
{
    m_params.isDownloading = downloading;
    m_header->setDownloading(downloading);
}

} // namespace kestrio
