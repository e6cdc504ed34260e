/*
 * Measures and paints one scan-list row in three bands placed by DefaultActionRowPainter: a
 * rounded add-to-cart square on the leading side, the product's text lines from
 * SimpleProductColumn in the content band, and a fill-state picture on the trailing side, with a
 * one-pixel divider under the row. sizeHint and paint use the same line-height helpers and the
 * same content rectangle, so the measured height fits what is drawn. The information flag, the
 * held row and the keyboard's focused part are all read from the view at each call, so they are
 * never cached here.
 */
#include "scan/widgets/scanned_product_delegate.h"

#include "common/product_display/widgets/simple_product_column.h"
#include "scan/widgets/focus_ring.h"
#include "scan/widgets/scanned_product_list_model.h"
#include "scan/widgets/scanned_product_list_view.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_action_row_painter.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_cache.h"
#include "widgets/foundation/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace kestrio {

namespace {

using Line = SimpleProductColumn::Line;

const QString &cartPicture()
{
    static const QString path = QStringLiteral(":/assets/graphics/add_to_cart.svg");
    return path;
}

QString fillStatePicture(bool filled)
{
    return filled ? QStringLiteral(":/assets/graphics/fill_state_full.svg")
                  : QStringLiteral(":/assets/graphics/fill_state_empty.svg");
}

// Height of one line at the given width: labelled and elided lines take one
// line, the rest wrap between words.
double scannedLineHeight(const Line &line, double width)
{
    // A labelled line puts label and text side by side in one rectangle, so its height is the
    // taller of the two fonts.
    if (line.isLabelled()) {
        return std::max(QFontMetricsF(line.labelStyle.font()).height(),
                        QFontMetricsF(line.textStyle.font()).height());
    }
    const QFontMetricsF metrics(line.textStyle.font());
    // Elided or empty text takes exactly one line. Only text that wraps goes to WrappedText, with
    // the width clamped to at least 1 px so a zero width never reaches the layout.
    if (line.elide || line.text.isEmpty())
        return metrics.height();
    // The outer max keeps a wrapped line at least one font line tall.
    return std::max(
        metrics.height(),
        WrappedText::layOut(line.text, line.textStyle.font(), std::max(1.0, width)).size().height());
}

double columnHeight(const QList<Line> &lines, double width)
{
    // The gap is added only between lines. For example, lines of 16, 14 and 14 px give 16 + (14+2)
    // + (14+2) = 48.
    double height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        height += scannedLineHeight(lines.at(i), width) + (i > 0 ? ScannedProductDelegate::kLineGap : 0);
    return height;
}

void paintScannedLines(QPainter &painter, const QList<Line> &lines, const QRectF &box)
{
    // The column is centred vertically in the box. Boxes 60 and column 48 start it 6 px below the
    // top; a column taller than the box starts at the top and runs past the bottom.
    double y = box.top() + std::max(0.0, (box.height() - columnHeight(lines, box.width())) / 2);
    for (const Line &line : lines) {
        const double height = scannedLineHeight(line, box.width());
        const QRectF rect(box.left(), y, box.width(), height);
        if (line.isLabelled()) {
            painter.setFont(line.labelStyle.font());
            painter.setPen(line.labelStyle.color);
            // The label is drawn on the left and the text on the right, in the same rectangle.
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, line.label);
            painter.setFont(line.textStyle.font());
            painter.setPen(line.textStyle.color);
            painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, line.text);
        } else {
            painter.setFont(line.textStyle.font());
            painter.setPen(line.textStyle.color);
            if (line.elide) {
                const QString elided =
                    QFontMetricsF(line.textStyle.font()).elidedText(line.text, Qt::ElideRight, box.width());
                painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, elided);
            } else {
                // Wrapped text is laid out at the same width as scannedLineHeight uses, so it
                // fills exactly the height reserved for it.
                WrappedText::layOut(line.text, line.textStyle.font(), std::max(1.0, box.width()))
                    .paint(painter, rect, line.textStyle.color, Qt::AlignLeft | Qt::AlignTop);
            }
        }
        // The step here matches columnHeight, so measured and painted positions agree.
        y += height + ScannedProductDelegate::kLineGap;
    }
}

} // namespace

ScannedProductDelegate::ScannedProductDelegate(ScannedProductListView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

bool ScannedProductDelegate::information() const
{
    // Without a view the row is measured and painted in its non-information form.
    return m_view && m_view->information();
}

QRectF ScannedProductDelegate::cartButtonRect(const QRectF &rowRect)
{
    // The button is a kCartButtonSide square at the leading band's left edge, centred vertically
    // on that band.
    const QRectF leading = DefaultActionRowPainter::leadingRect(rowRect, kCartButtonSide);
    return {leading.left(), leading.center().y() - kCartButtonSide / 2.0, double(kCartButtonSide),
            double(kCartButtonSide)};
}

QSize ScannedProductDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ScannedProductListModel *>(index.model());
    if (!model)
        return QStyledItemDelegate::sizeHint(option, index);
    // The 1000 px height is only a frame for contentRect; only the resulting width is read.
    const double width = m_view ? m_view->viewport()->width() : option.rect.width();
    const QRectF row(0, 0, std::max(1.0, width), 1000);
    const QRectF content =
        DefaultActionRowPainter::contentRect(row, kCartButtonSide, kFillStateWidth, information());
    // The lines are measured with the highlight flag off.
    const QList<Line> lines = SimpleProductColumn::lines(model->productAt(index.row()), false, false);
    // The row's inner height is the tallest of the text column, the fill picture (48) and the cart
    // button (36). For example, a 40 px column gives 48; padding is then added on both sides, plus
    // 1 px for the divider.
    const double inner = std::max<double>(
        {columnHeight(lines, content.width()), double(kFillStateHeight), double(kCartButtonSide)});
    return QSize(int(width), int(std::ceil(inner)) + 2 * DefaultActionRowPainter::kPaddingY + 1);
}

void ScannedProductDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ScannedProductListModel *>(index.model());
    if (!model)
        return;
    const SimpleProduct &product = model->productAt(index.row());
    const bool highlighted = index.data(ScannedProductListModel::HighlightedRole).toBool();
    const bool info = information();
    // The bottom pixel is left out of the row: it is where the divider is drawn.
    const QRectF row = QRectF(option.rect).adjusted(0, 0, 0, -1);
    const ThemeExtras &extras = kit::extras();
    const Theme &theme = currentTheme();
    // Without a paint device the ratio falls back to 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    // The painter's state is restored at the end, so the fonts, pens and render hints set here do
    // not leak to other rows.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    DefaultActionRowPainter::paint(*painter, row, highlighted, info, m_view && m_view->isHeld(index));

    // Leading: the add-to-cart button.
    const QRectF cart = cartButtonRect(row);
    QPainterPath shape;
    shape.addRoundedRect(cart, extras.radiusSmall, extras.radiusSmall);
    painter->fillPath(shape,
                      product.type == SimpleProductType::labLine ? extras.blueColor : extras.greenColor);
    const QSize pictureSize(kCartPictureSize, kCartPictureSize);
    const QPixmap cartPixmap = TintedSvgCache::pixmap(cartPicture(), pictureSize, theme.canvasColor, ratio);
    painter->drawPixmap(
        QPointF(cart.center().x() - kCartPictureSize / 2.0, cart.center().y() - kCartPictureSize / 2.0),
        cartPixmap);

    // Content: the product column, white on the selection colour.
    const QRectF content = DefaultActionRowPainter::contentRect(row, kCartButtonSide, kFillStateWidth, info);
    paintScannedLines(*painter, SimpleProductColumn::lines(product, false, highlighted), content);

    // Trailing: the filling state.
    const QRectF trailing = DefaultActionRowPainter::trailingRect(row, kFillStateWidth, info);
    const QPixmap fill =
        TintedSvgCache::pixmap(fillStatePicture(product.filled), QSize(kFillStateWidth, kFillStateHeight),
                               highlighted ? QColor(Qt::white) : QColor(), ratio);
    painter->drawPixmap(QPointF(trailing.left(), trailing.center().y() - kFillStateHeight / 2.0), fill);

    // The hair-line under every row.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(theme.dividerColor, 1));
    painter->drawLine(QPointF(option.rect.left(), option.rect.bottom()),
                      QPointF(option.rect.right(), option.rect.bottom()));

    // The keyboard's place: the row or its add-to-cart button.
    const bool focused = m_view && m_view->hasFocus() && m_view->currentIndex() == index;
    // The ring around the button is grown 3 px on each side and its radius by 2, so it follows the
    // button's corners. Otherwise the whole row gets a ring with radius 4.
    if (focused) {
        if (m_view->focusedPart() == ScannedProductListView::Part::cartButton)
            FocusRing::paintRing(*painter, cart.adjusted(-3, -3, 3, 3), extras.radiusSmall + 2);
        else
            FocusRing::paintRing(*painter, row, 4);
    }
    painter->restore();
}

} // namespace kestrio
