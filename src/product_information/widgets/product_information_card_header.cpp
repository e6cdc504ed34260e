/*
 * Draws the card's top band at the fixed height kHeight, filled with an overlay colour. The
 * cylinder drawing sits on the left and the barcode label and value are stacked against the bottom
 * right. A circular progress indicator is a child of the band but not in its layout. resizeEvent
 * places it by hand at the top-right corner and raises it above the other children, and its hidden
 * state is what isDownloading reads back.
 */
#include "product_information/widgets/product_information_card_header.h"

#include "l10n/s.h"
#include "product_information/widgets/product_cylinder.h"
#include "product_information/widgets/product_label.h"
#include "theme/apply_theme.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/kit_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The indicator is a 24 px square; kProgressTop serves as both its top and its right inset.
constexpr int kProgressSize = 24;
constexpr int kProgressTop = 8;

// Without theme extras, the band uses the theme's primary colour at 60% opacity.
QColor overlayColor()
{
    if (kit::hasExtras())
        return kit::extras().cardHeaderOverlayColor;
    QColor primary = currentTheme().primaryColor;
    primary.setAlphaF(0.6f);
    return primary;
}

} // namespace

ProductInformationCardHeader::ProductInformationCardHeader(ProviderContainer &container,
                                                           const FullInfoProduct &product, bool isDownloading,
                                                           QWidget *parent)
    : QWidget(parent)
{
    const ThemeExtras &extras = kit::extras();
    auto *cylinder = new ProductCylinder(container, product.materialNumber);
    cylinder->setFixedSize(123, kHeight);
    cylinder->setAccessibleName(product.materialNumber);

    auto *label = productLabel(S::product_barcodeNumber_label(), extras.cardHeaderLabelStyle);
    // A product without a barcode shows "---".
    auto *value = productLabel(product.barCode.value_or(QStringLiteral("---")), extras.cardHeaderValueStyle);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    value->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto *barcode = new QVBoxLayout;
    barcode->setContentsMargins(0, 0, 12, 8);
    barcode->setSpacing(0);
    // The stretch above the label pushes the label and value down to the bottom of the band.
    barcode->addStretch(1);
    barcode->addWidget(label);
    barcode->addWidget(value);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(cylinder, 0, Qt::AlignBottom);
    row->addLayout(barcode, 1);
    setFixedHeight(kHeight);

    // The indicator is parented to the band but not added to the row, so it overlaps the cylinder
    // and barcode instead of taking space.
    m_progress = new CircularProgressIndicator(this);
    m_progress->setStrokeWidth(4);
    m_progress->setFixedSize(kProgressSize, kProgressSize);
    m_progress->setVisible(isDownloading);
}

void ProductInformationCardHeader::setDownloading(bool downloading)
{
    m_progress->setVisible(downloading);
    // Raising keeps the indicator above the laid-out children each time it is shown.
    m_progress->raise();
}

bool ProductInformationCardHeader::isDownloading() const
{
    // isHidden reflects only this widget's own flag. The answer therefore stays true while
    // downloading even if the header itself is not currently visible, which isVisible would not
    // do.
    return !m_progress->isHidden();
}

void ProductInformationCardHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), overlayColor());
}

void ProductInformationCardHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Example: width 400 gives x = 400 - 24 - 8 = 368 and y = 8, so the indicator's right edge
    // sits 8 px from the band's edge.
    m_progress->move(width() - kProgressSize - kProgressTop, kProgressTop);
    m_progress->raise();
}

} // namespace kestrio
