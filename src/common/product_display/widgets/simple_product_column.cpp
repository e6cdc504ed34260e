/*
 * Turns a SimpleProduct into the ordered list of text lines a product column shows, then builds
 * the widget from that list. lines() picks the fields by product type and compactness and styles
 * them, with white text when highlighted. The constructor stacks the lines top to bottom. A line
 * becomes a label/value row, an elided single line or a wrapped label. Delegates can call lines()
 * directly to paint the same content without building widgets.
 */
#include "common/product_display/widgets/simple_product_column.h"

#include "l10n/s.h"
#include "theme/apply_theme.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/wrapped_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Layout spacing, in pixels, between consecutive lines of the column.
constexpr int lineGap = 2;

// `label` shows `text` in the style: one line, or wrapped where it is a WrappedLabel.
QLabel *plainLabel(QLabel *label, const QString &text, const TextStyle &style, Qt::Alignment alignment)
{
    // Plain text, so a value is never interpreted as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(style.font());
    QPalette palette = label->palette();
    // The colour goes into the WindowText role, which QLabel paints its text with.
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    // Every label is also centred vertically, whatever horizontal alignment the caller gives.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

QList<SimpleProductColumn::Line> SimpleProductColumn::lines(const SimpleProduct &product, bool isCompact,
                                                            bool highlighted)
{
    const ThemeExtras &extras = kit::extras();
    // Highlighting replaces only each style's colour with white and keeps its font.
    const auto styled = [highlighted](TextStyle style) {
        return highlighted ? style.withColor(QColor(Qt::white)) : style;
    };
    const TextStyle valueStyle = styled(currentTheme().textTheme.bodyMedium);
    const TextStyle detailStyle = styled(extras.productDetailStyle);
    const auto text = [&](const QString &value, const TextStyle &style, bool elide = false) {
        // The label is a null QString, so isLabelled() is false; an empty but non-null label would
        // turn the line into a labelled row.
        return Line{QString(), value, TextStyle(), styled(style), elide};
    };
    const auto labelled = [&](const QString &label, const QString &value) {
        return Line{label, value, detailStyle, valueStyle, false};
    };
    // A remark that is present but empty adds no line.
    const bool hasRemark = product.remark && !product.remark->isEmpty();

    QList<Line> result;
    // Special-gas order: composition, name, remark, number, barcode, delivery, production and
    // expiry date.
    if (product.type == SimpleProductType::labLine) {
        // The composition shows also when compact, and also when empty.
        if (product.composition)
            result.append(text(*product.composition, extras.productCompositionStyle));
        // Compact lab line: only the composition, or an empty list when there is none.
        if (isCompact)
            return result;
        result.append(text(product.materialName, extras.productNameStyle));
        if (hasRemark)
            result.append(text(*product.remark, extras.productRemarkStyle, true));
        result.append(text(product.materialNumber, extras.productNumberStyle));
        if (product.barcode)
            result.append(labelled(S::product_barcodeNumber_label(), *product.barcode));
        // In the full layout the delivery date line always appears, even when its text is empty.
        result.append(labelled(S::product_deliveryDate_label(), product.deliveryDate));
        if (product.productionDate)
            result.append(labelled(S::product_productionDate_label(), *product.productionDate));
        if (product.expirationDate)
            result.append(labelled(S::product_expiryDate_label(), *product.expirationDate));
        return result;
    }

    // Normal product: name and number always. Remark, barcode and delivery date appear only when
    // not compact, so a compact normal line has exactly two lines.
    result.append(text(product.materialName, extras.productNameStyle));
    if (!isCompact && hasRemark)
        result.append(text(*product.remark, extras.productRemarkStyle, true));
    result.append(text(product.materialNumber, extras.productNumberStyle));
    if (!isCompact) {
        if (product.barcode)
            result.append(labelled(S::product_barcodeNumber_label(), *product.barcode));
        result.append(labelled(S::product_deliveryDate_label(), product.deliveryDate));
    }
    return result;
}

SimpleProductColumn::SimpleProductColumn(const SimpleProduct &product, bool isCompact, bool highlighted,
                                         QWidget *parent)
    : QWidget(parent)
    , m_product(product)
{
    // No outer margins; consecutive lines sit lineGap apart.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(lineGap);
    for (const Line &line : lines(product, isCompact, highlighted)) {
        if (line.isLabelled()) {
            // The stretch pushes the value to the right edge, opposite its label.
            auto *row = new QHBoxLayout();
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(plainLabel(new QLabel(this), line.label, line.labelStyle, Qt::AlignLeft));
            row->addStretch(1);
            row->addWidget(plainLabel(new QLabel(this), line.text, line.textStyle, Qt::AlignRight));
            layout->addLayout(row);
        } else if (line.elide) {
            layout->addWidget(
                new ElidedLabel(line.text, line.textStyle.font(), line.textStyle.color, 1, this));
        } else {
            // The WrappedLabel starts empty; plainLabel then sets its text, font, colour and
            // alignment.
            layout->addWidget(
                plainLabel(new WrappedLabel({}, this), line.text, line.textStyle, Qt::AlignLeft));
        }
    }
}

} // namespace kestrio
