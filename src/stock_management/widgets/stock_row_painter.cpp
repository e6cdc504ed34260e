#include "stock_management/widgets/stock_row_painter.h"

#include "common/product_display/model/simple_product.h"
#include "common/product_display/widgets/simple_product_column.h"
#include "common/widgets/bottle_status_with_label.h"
#include "l10n/s.h"
#include "stock_management/widgets/bottle_status_count.h"
#include "theme/font_families.h"
#include "widgets/controls/default_action_row_painter.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/product_detail_row.h"
#include "widgets/controls/tinted_svg_cache.h"
#include "widgets/foundation/focus_mark.h"
#include "widgets/foundation/laid_out_texts.h"
#include "widgets/foundation/wrapped_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace kestrio {

namespace {

using P = DefaultActionRowPainter;

constexpr int kStockLineGap = 2;
// The status column is at least this wide; a longer status widens it up to
// twice that before its second line is cut.
constexpr int kStatusMinWidth = 72;
constexpr int kStatusMaxWidth = 2 * kStatusMinWidth;
constexpr int kStatusLines = 2;
constexpr int kStatusIconBox = 32 + 4;
constexpr int kCartButton = 40;
constexpr int kButtonHeight = 36;
constexpr int kBandPadding = 8;
constexpr int kStockCardPadding = 16;
constexpr QRgb kBandTint = 0x4C013C88;
constexpr QRgb kCountLine = 0x4D013C88;

QColor primary()
{
    return currentTheme().colorScheme.primary;
}

TextStyle textStyle(double size, int weight, const QColor &color)
{
    TextStyle style;
    style.families = font_families::text();
    style.pixelSize = size;
    style.weight = weight;
    style.color = color;
    return style;
}

TextStyle materialNumberStyle()
{
    return textStyle(21, 300, kit::extras().greyColor);
}

int lineHeight(const TextStyle &style)
{
    return style.lineHeight();
}

SimpleProduct simpleProductOf(const StockManagementProduct &product)
{
    SimpleProduct simple;
    simple.type = product.productType();
    simple.composition = product.composition();
    simple.materialName = product.name();
    simple.materialNumber = product.materialNumber();
    simple.cylinderNumber = product.cylinderNumber();
    simple.deliveryDate = product.deliveryDate();
    simple.productionDate = product.productionDate();
    simple.expirationDate = product.expiryDate();
    simple.barcode = product.barcode();
    simple.remark = product.remark();
    return simple;
}

// The widths of the texts the rows draw, kept by font: every repaint of a row
// measures its texts again to centre and elide them, and a text's width in
// one font at one resolution never changes. `metrics` are those of `font`
// at `dpi` (0: the screen's, as QFontMetrics(font) has them).
int advanceOf(const QFontMetrics &metrics, const QFont &font, int dpi, const QString &text)
{
    // A few fonts; the texts on screen repeat from key to key. The UI thread
    // is the only painter.
    constexpr qsizetype kMostTexts = 4096;
    using Key = std::pair<QFont, int>;
    static std::vector<std::pair<Key, QHash<QString, int>>> byFont;
    const Key key{font, dpi};
    auto known =
        std::find_if(byFont.begin(), byFont.end(), [&key](const auto &entry) { return entry.first == key; });
    if (known == byFont.end()) {
        byFont.push_back({key, {}});
        known = std::prev(byFont.end());
    }
    QHash<QString, int> &widths = known->second;
    const auto width = widths.constFind(text);
    if (width != widths.cend())
        return *width;
    if (widths.size() >= kMostTexts)
        widths.clear();
    const int measured = metrics.horizontalAdvance(text);
    widths.insert(text, measured);
    return measured;
}

// Kept layouts of the rows' lines: a key repaints the same texts, and laying
// them out again was most of a row's paint. The UI thread is the only painter.
LaidOutTexts &rowTexts()
{
    static LaidOutTexts texts;
    return texts;
}

// Labelled lines and cut lines keep to one line; the others wrap between words.
bool wraps(const SimpleProductColumn::Line &line)
{
    return !line.isLabelled() && !line.elide;
}

WrappedText wrapText(const QString &text, const QFont &font, int width)
{
    return WrappedText::layOut(text, font, std::max(1, width));
}

// Draws `text` wrapped over at most `maxLines` lines, the last one cut with
// an ellipsis when the text needs more, centred vertically in `rect`.
void paintWrapped(QPainter &painter, const QRect &rect, const QString &text, int maxLines)
{
    const QFontMetrics metrics(painter.font());
    const QStringList lines = ElidedLabel::lines(text, painter.font(), maxLines, rect.width());
    int top = rect.top() + (rect.height() - static_cast<int>(lines.size()) * metrics.height()) / 2;
    for (const QString &line : lines) {
        painter.drawText(QRect(rect.left(), top, rect.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += metrics.height();
    }
}

int lineHeight(const SimpleProductColumn::Line &line, int width)
{
    if (wraps(line)) {
        const QFont font = line.textStyle.font();
        // Most texts fit: measuring their width is far cheaper than a layout.
        if (advanceOf(QFontMetrics(font), font, 0, line.text) <= width)
            return lineHeight(line.textStyle);
        return std::max(QFontMetrics(font).height(),
                        static_cast<int>(std::ceil(wrapText(line.text, font, width).size().height())));
    }
    int h = lineHeight(line.textStyle);
    if (line.isLabelled())
        h = std::max(h, lineHeight(line.labelStyle));
    return h;
}

int linesHeight(const QList<SimpleProductColumn::Line> &lines, int width)
{
    int height = 0;
    for (const SimpleProductColumn::Line &line : lines)
        height += lineHeight(line, width);
    return height + kStockLineGap * static_cast<int>(std::max<qsizetype>(0, lines.size() - 1));
}

void paintLines(QPainter &painter, const QRect &rect, const QList<SimpleProductColumn::Line> &lines)
{
    int top = rect.top() + (rect.height() - linesHeight(lines, rect.width())) / 2;
    for (const SimpleProductColumn::Line &line : lines) {
        const int h = lineHeight(line, rect.width());
        const QRect at(rect.left(), top, rect.width(), h);
        if (line.isLabelled()) {
            painter.setFont(line.labelStyle.font());
            painter.setPen(line.labelStyle.color);
            rowTexts().draw(painter, at, Qt::AlignLeft | Qt::AlignVCenter, line.label);
        }
        painter.setFont(line.textStyle.font());
        painter.setPen(line.textStyle.color);
        if (wraps(line) && h > lineHeight(line.textStyle)) {
            wrapText(line.text, line.textStyle.font(), at.width())
                .paint(painter, at, line.textStyle.color, Qt::AlignLeft | Qt::AlignTop);
        } else {
            // A text that fits is drawn as it is, as elidedText() returns it.
            // The width measured is rounded: one pixel to spare leaves no doubt.
            const QFontMetrics metrics = painter.fontMetrics();
            const bool fits =
                !line.text.contains(QChar(0x9c))
                && advanceOf(metrics, painter.font(), painter.device()->logicalDpiY(), line.text) + 1
                       <= at.width();
            const QString text = fits ? line.text : metrics.elidedText(line.text, Qt::ElideRight, at.width());
            rowTexts().draw(painter, at,
                            (line.isLabelled() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
        top += h + kStockLineGap;
    }
}

// The shapes of rows differ only in which optional lines they have.
int shapeOf(const StockManagementProduct &product)
{
    const bool remark = product.remark() && !product.remark()->isEmpty();
    return (product.productType() == SimpleProductType::labLine ? 1 : 0) | (product.composition() ? 2 : 0)
           | (remark ? 4 : 0) | (product.barcode() ? 8 : 0) | (product.productionDate() ? 16 : 0)
           | (product.expiryDate() ? 32 : 0);
}

// The narrowest width in which `text` takes at most two lines, broken at a
// blank.
qreal twoLineWidth(const QString &text, const QFontMetricsF &metrics)
{
    qreal best = metrics.horizontalAdvance(text);
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1))
        best = std::min(best, std::max(metrics.horizontalAdvance(text.left(blank)),
                                       metrics.horizontalAdvance(text.mid(blank + 1))));
    return best;
}

constexpr std::array<BottleStatus, 3> kStatuses{BottleStatus::full, BottleStatus::inUse, BottleStatus::empty};

std::size_t indexOf(BottleStatus status)
{
    return static_cast<std::size_t>(std::find(kStatuses.begin(), kStatuses.end(), status)
                                    - kStatuses.begin());
}

// The list rows' status column, worked out once per language and font: a
// status such as "en cours d'utilisation" needs more than the usual width
// and two lines, and every row must keep the same column.
struct StatusColumn {
    QFont font;
    std::array<QString, 3> texts;
    // The texts' lines at `width`.
    std::array<QStringList, 3> lines;
    int width = kStatusMinWidth;
    int lineCount = 1;
    int lineHeight = 0;
};

const StatusColumn &statusColumn()
{
    // The UI thread is the only painter.
    static StatusColumn column;
    const QFont font = BottleStatusWithLabel::labelFont();
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < kStatuses.size(); ++i)
        texts.at(i) = BottleStatusWithLabel::labelText(kStatuses.at(i));
    if (column.lineHeight > 0 && column.font == font && column.texts == texts)
        return column;
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, twoLineWidth(text, metrics));
    // One pixel to spare: the lines are laid out in fractions of a pixel.
    column.width = std::clamp(static_cast<int>(std::ceil(widest)) + 1, kStatusMinWidth, kStatusMaxWidth);
    column.lineCount = 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        column.lines.at(i) = ElidedLabel::lines(texts.at(i), font, kStatusLines, column.width);
        column.lineCount = std::max(column.lineCount, static_cast<int>(column.lines.at(i).size()));
    }
    column.lineHeight = QFontMetrics(font).height();
    column.font = font;
    column.texts = texts;
    return column;
}

int statusVerticalHeight()
{
    const StatusColumn &column = statusColumn();
    return kStatusIconBox + column.lineCount * column.lineHeight;
}

void paintStatusVertical(QPainter &painter, const QRect &rect, BottleStatus status, bool selected,
                         const StatusColumn &column = statusColumn())
{
    const std::size_t index = indexOf(status);
    const QStringList lines =
        rect.width() == column.width
            ? column.lines.at(index)
            : ElidedLabel::lines(column.texts.at(index), column.font, kStatusLines, rect.width());
    const QSize icon = BottleStatusWithLabel::iconSize(status, false);
    const int total = kStatusIconBox + static_cast<int>(lines.size()) * column.lineHeight;
    const int top = rect.top() + (rect.height() - total) / 2;
    const QColor color = BottleStatusWithLabel::statusColor(status);
    // Green, blue and red vanish on the primary colour of a selected row.
    const QPixmap pm = TintedSvgCache::pixmap(BottleStatusWithLabel::iconPath(status), icon,
                                              selected ? QColor(Qt::white) : color,
                                              painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    if (!pm.isNull()) {
        const QSizeF logical = pm.deviceIndependentSize();
        painter.drawPixmap(
            QPointF(rect.center().x() - logical.width() / 2, top + (32 - logical.height()) / 2), pm);
    }
    painter.setFont(column.font);
    painter.setPen(selected ? QColor(Qt::white) : color);
    int lineTop = top + kStatusIconBox;
    for (const QString &line : lines) {
        painter.drawText(QRect(rect.left(), lineTop, rect.width(), column.lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, line);
        lineTop += column.lineHeight;
    }
}

void paintIcon(QPainter &painter, const QRect &rect, const QString &path, QSize size, const QColor &tint)
{
    const QPixmap pm = TintedSvgCache::pixmap(path, size, tint,
                                              painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    if (pm.isNull())
        return;
    const QSizeF logical = pm.deviceIndependentSize();
    painter.drawPixmap(
        QPointF(rect.center().x() + 1 - logical.width() / 2, rect.center().y() + 1 - logical.height() / 2),
        pm);
}

QFont stockButtonFont()
{
    return textStyle(14, 700, Qt::white).font();
}

int buttonWidth(const QString &label, int iconSize)
{
    return 12 + iconSize + 8 + QFontMetrics(stockButtonFont()).horizontalAdvance(label) + 12;
}

void paintButton(QPainter &painter, const QRect &rect, const QColor &background, const QString &iconPath,
                 int iconSize, const QString &label)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(rect, 4, 4);
    const QColor onPrimary = currentTheme().colorScheme.onPrimary;
    if (label.isEmpty()) {
        paintIcon(painter, rect, iconPath, QSize(iconSize, iconSize), currentTheme().canvasColor);
    } else {
        paintIcon(painter, QRect(rect.left() + 12, rect.top(), iconSize, rect.height()), iconPath,
                  QSize(iconSize, iconSize), onPrimary);
        painter.setFont(stockButtonFont());
        painter.setPen(onPrimary);
        painter.drawText(rect.adjusted(12 + iconSize + 8, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
    }
    painter.restore();
}

// The count tile of the detailed block: the count over its label.
int countTileHeight()
{
    return 12 + lineHeight(textStyle(28, 700, Qt::black)) + 4 + lineHeight(textStyle(14, 700, Qt::black)) + 8;
}

int expandedInfoHeight()
{
    return std::max(countTileHeight(), BottleStatusCount::height());
}

// The labels of the collapsed count row may take two lines ("in Gebrauch",
// "en cours d'utilisation" beside their counts).
constexpr int kTabletLabelLines = 2;

int tabletInfoHeight()
{
    return 4
           + std::max(kTabletLabelLines * lineHeight(textStyle(14, 700, Qt::black)),
                      lineHeight(textStyle(20, 700, Qt::black)))
           + 8 + 4;
}

struct HeadGeometry {
    QRect card;
    QRect title;
    QRect counts;
    QRect band;
    QRect details;
    QRect reorder;
};

HeadGeometry headGeometry(const QRect &rect, const StockManagementMaterialGroup &group, bool wide, bool first,
                          bool lastOfCard)
{
    HeadGeometry g;
    g.card = StockRowPainter::cardRect(rect, first, lastOfCard);
    // An open card's rows follow right below the head.
    g.card.setHeight(StockRowPainter::headHeight(wide, group.expanded));
    const int titleHeight = lineHeight(currentTheme().textTheme.titleLarge);
    const int numberHeight = lineHeight(materialNumberStyle());
    const int detailsWidth = buttonWidth(S::stock_management_order_card_details(), 16);
    const int reorderWidth = buttonWidth(S::stock_management_order_card_reorder(), 20);
    if (wide) {
        const int head = std::max(titleHeight, numberHeight) + 2 * 8;
        g.title = QRect(g.card.left() + kStockCardPadding, g.card.top(),
                        g.card.width() - 2 * kStockCardPadding, head);
        g.band = QRect(g.card.left(), g.card.top() + head, g.card.width(), g.card.height() - head);
        const QRect inner =
            g.band.adjusted(kStockCardPadding, kBandPadding, -kStockCardPadding, -kBandPadding);
        g.details = QRect(inner.left(), inner.center().y() - kButtonHeight / 2, detailsWidth, kButtonHeight);
        g.reorder = QRect(inner.right() - reorderWidth + 1, g.details.top(), reorderWidth, kButtonHeight);
        // The count box lines up in every card: the cart button keeps its
        // place also where it is not shown.
        g.counts = QRect(g.details.right() + 1 + 48, inner.top(),
                         g.reorder.left() - 48 - (g.details.right() + 1 + 48), inner.height());
    } else {
        const int countsHeight = expandedInfoHeight();
        g.title = QRect(g.card.left() + kStockCardPadding, g.card.top() + 8,
                        g.card.width() - 2 * kStockCardPadding, titleHeight + numberHeight);
        g.counts = QRect(g.card.left(), g.title.bottom() + 1, g.card.width(), countsHeight);
        g.band =
            QRect(g.card.left(), g.counts.bottom() + 1, g.card.width(), kButtonHeight + 2 * kBandPadding);
        g.details = QRect(g.band.left() + kStockCardPadding, g.band.top() + kBandPadding, detailsWidth,
                          kButtonHeight);
        g.reorder = QRect(g.band.right() - kStockCardPadding - reorderWidth + 1, g.details.top(),
                          reorderWidth, kButtonHeight);
    }
    return g;
}

} // namespace

QRect StockRowPainter::cardRect(const QRect &rowRect, bool first, bool lastOfCard)
{
    return rowRect.adjusted(kSidePadding, first ? kFirstGap : 0, -kSidePadding, lastOfCard ? -kCardGap : 0);
}

namespace {

// Shadow layers, innermost first: each a little wider and fainter.
constexpr int kShadowLayers = 4;
// How far the shadow and the edges' anti-aliasing reach beyond the card.
constexpr int kShadowReach = 6;
// Rows at each end of a card where a layer's outline may bend (radius plus
// the widest layer); between them every outline runs straight down.
constexpr int kBendRows = 12;
// Qt's raster engine hands a fill of 96 spans or more to its thread pool and
// waits for it, which on a busy machine costs more than the fill; bands this
// high stay below that (a curved row has up to about six spans at each side).
constexpr int kBentBandRows = 12;
constexpr int kStraightBandRows = 20;
// A plain rectangle has one span a row.
constexpr int kPlainBandRows = 90;

void fillInBands(QPainter &painter, const QRect &rect, const QColor &color)
{
    for (int y = rect.top(); y <= rect.bottom(); y += kPlainBandRows)
        painter.fillRect(QRect(rect.left(), y, rect.width(), std::min(kPlainBandRows, rect.bottom() + 1 - y)),
                         color);
}

QRectF shadowLayer(const QRect &card, int layer, bool head, bool lastOfCard)
{
    return QRectF(card).adjusted(-layer / 2.0, head ? -layer / 4.0 : 0, layer / 2.0, lastOfCard ? layer : 0);
}

QColor shadowShade(int layer)
{
    return QColor(0, 0, 0, 14 - 3 * layer);
}

QPainterPath surfacePath(const QRect &card, bool head, bool lastOfCard)
{
    QPainterPath surface;
    const QRectF r(card);
    const double top = head ? StockRowPainter::kCardRadius : 0;
    const double bottom = lastOfCard ? StockRowPainter::kCardRadius : 0;
    surface.moveTo(r.left(), r.top() + top);
    surface.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    surface.lineTo(r.right() - top, r.top());
    surface.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    surface.lineTo(r.right(), r.bottom() - bottom);
    surface.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    surface.lineTo(r.left() + bottom, r.bottom());
    surface.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    surface.closeSubpath();
    return surface;
}

// A card's soft edges (the shadow layers and the surface's rounded corners),
// rasterised once per shape on a small card and laid onto each card as
// copies of its corners and plain fills along its sides. Each layer keeps
// its own picture and goes down in the same order, so the pixels come out as
// drawing the layers does: a copied pixel blends over what lies below as a
// filled one does.
class EdgeStamp {
public:
    // The clip's edges as distances from the card's, clamped beyond the reach.
    struct Shape {
        bool head = false;
        bool lastOfCard = false;
        QMargins clip;
        bool operator==(const Shape &) const = default;
    };

    explicit EdgeStamp(const Shape &shape)
    {
        const QRect card(kShadowReach, kShadowReach, kSmallCard, kSmallCard);
        const QRect clip =
            card.adjusted(shape.clip.left(), shape.clip.top(), shape.clip.right(), shape.clip.bottom());
        for (int layer = 0; layer <= kShadowLayers; ++layer) {
            QImage &image = m_layers[layer];
            image = QImage(kSmallCard + 2 * kShadowReach, kSmallCard + 2 * kShadowReach,
                           QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            if (layer < kShadowLayers) {
                const QRectF around = shadowLayer(card, layer + 1, shape.head, shape.lastOfCard);
                QPainterPath outline;
                outline.addRoundedRect(around, StockRowPainter::kCardRadius + (layer + 1) / 2.0,
                                       StockRowPainter::kCardRadius + (layer + 1) / 2.0);
                painter.setClipRect(clip);
                painter.setBrush(shadowShade(layer + 1));
                painter.drawPath(outline);
            } else {
                painter.setBrush(QColor(Qt::white));
                painter.drawPath(surfacePath(card, shape.head, shape.lastOfCard));
            }
        }
    }

    // Draws the edges around `card` (whole device pixels, plain source-over
    // painting); the inside is left to the caller's plain fills.
    void paint(QPainter &painter, const QRect &card) const
    {
        const QRect reach = card.adjusted(-kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
        const int size = m_layers[0].width();
        const int corner = kShadowReach + kBendRows;
        const int far = size - corner;
        const int middle = corner;
        const int alongTop = card.width() - 2 * kBendRows;
        const int alongSide = card.height() - 2 * kBendRows;
        for (const QImage &image : m_layers) {
            painter.drawImage(reach.topLeft(), image, QRect(0, 0, corner, corner));
            painter.drawImage(QPoint(reach.right() + 1 - corner, reach.top()), image,
                              QRect(far, 0, corner, corner));
            painter.drawImage(QPoint(reach.left(), reach.bottom() + 1 - corner), image,
                              QRect(0, far, corner, corner));
            painter.drawImage(QPoint(reach.right() + 1 - corner, reach.bottom() + 1 - corner), image,
                              QRect(far, far, corner, corner));
            // Outside the card, between the corners, every row along the top
            // and bottom and every column along the sides is the same.
            for (int y = 0; y < kShadowReach; ++y) {
                fill(painter, QRect(reach.left() + corner, reach.top() + y, alongTop, 1),
                     at(image, middle, y));
                fill(painter, QRect(reach.left() + corner, reach.bottom() - y, alongTop, 1),
                     at(image, middle, size - 1 - y));
            }
            for (int x = 0; x < kShadowReach; ++x) {
                fill(painter, QRect(reach.left() + x, reach.top() + corner, 1, alongSide),
                     at(image, x, middle));
                fill(painter, QRect(reach.right() - x, reach.top() + corner, 1, alongSide),
                     at(image, size - 1 - x, middle));
            }
        }
    }

    static const EdgeStamp &of(const Shape &shape)
    {
        // A handful of shapes at most (head or not, last or not, where the
        // row's clip cuts); the UI thread is the only painter.
        static std::vector<std::pair<Shape, std::unique_ptr<EdgeStamp>>> made;
        for (const auto &[known, stamp] : made) {
            if (known == shape)
                return *stamp;
        }
        made.emplace_back(shape, std::make_unique<EdgeStamp>(shape));
        return *made.back().second;
    }

    // The smallest card with a straight run between its bends on each side.
    static constexpr int kSmallCard = 2 * kBendRows + 2;

private:
    // The stored (premultiplied) value; QImage::pixel() may convert it.
    static QRgb at(const QImage &image, int x, int y)
    {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
    }
    static void fill(QPainter &painter, const QRect &rect, QRgb premultiplied)
    {
        if (qAlpha(premultiplied) != 0 && !rect.isEmpty())
            fillInBands(painter, rect, QColor::fromRgba(qUnpremultiply(premultiplied)));
    }

    QImage m_layers[kShadowLayers + 1];
};

} // namespace

void StockRowPainter::paintCardSurface(QPainter &painter, const QRect &rowRect, bool first, bool lastOfCard,
                                       bool head)
{
    const QRect card = cardRect(rowRect, first, lastOfCard);
    const QRect shadowClip = rowRect.adjusted(0, head ? -4 : 0, 0, 0);
    const QTransform toDevice = painter.deviceTransform();
    const bool wholePixels = toDevice.type() <= QTransform::TxTranslate
                             && toDevice.dx() == std::round(toDevice.dx())
                             && toDevice.dy() == std::round(toDevice.dy());
    const bool straightSides = card.height() >= 2 * kBendRows + 2 && card.width() >= 2 * kBendRows;
    painter.save();
    if (wholePixels && straightSides && card.width() >= EdgeStamp::kSmallCard && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
        const auto beyondReach = [](int distance) {
            return std::clamp(distance, -kShadowReach - 1, kShadowReach + 1);
        };
        const EdgeStamp::Shape shape{head, lastOfCard,
                                     QMargins(beyondReach(shadowClip.left() - card.left()),
                                              beyondReach(shadowClip.top() - card.top()),
                                              beyondReach(shadowClip.right() - card.right()),
                                              beyondReach(shadowClip.bottom() - card.bottom()))};
        painter.setRenderHint(QPainter::Antialiasing, false);
        EdgeStamp::of(shape).paint(painter, card);
        // Inside these the surface covers every pixel whole.
        painter.fillRect(card.adjusted(0, head ? kCardRadius : 0, 0, lastOfCard ? -kCardRadius : 0),
                         Qt::white);
        painter.fillRect(card.adjusted(kCardRadius, 0, -kCardRadius, 0), Qt::white);
        painter.restore();
        return;
    }

    const QPainterPath surface = surfacePath(card, head, lastOfCard);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath layers[kShadowLayers];
    for (int i = 1; i <= kShadowLayers; ++i) {
        const QRectF around = shadowLayer(card, i, head, lastOfCard);
        layers[i - 1].addRoundedRect(around, kCardRadius + i / 2.0, kCardRadius + i / 2.0);
    }
    if (!wholePixels || !straightSides) {
        // Scaled, or too small to have straight sides: layer over layer.
        painter.setClipRect(shadowClip);
        for (int i = 1; i <= kShadowLayers; ++i) {
            painter.setBrush(shadowShade(i));
            painter.drawPath(layers[i - 1]);
        }
        painter.setClipping(false);
        painter.setBrush(QColor(Qt::white));
        painter.drawPath(surface);
        painter.restore();
        return;
    }

    // Inside these the surface covers every pixel whole, so it is plain white
    // whatever lies below and is filled at once. The rest, the soft edges,
    // goes through the same layers as ever, a band at a time: the pixels are
    // the same, as clipping only leaves spans out.
    const int top = head ? kCardRadius : 0;
    const int bottom = lastOfCard ? kCardRadius : 0;
    const QRect covered = card.adjusted(0, top, 0, -bottom);
    const QRect coveredMiddle = card.adjusted(kCardRadius, 0, -kCardRadius, 0);
    const QRect reach = card.adjusted(-kShadowReach, -kShadowReach, kShadowReach, kShadowReach);
    const QRegion edges = QRegion(reach).subtracted(QRegion(covered)).subtracted(QRegion(coveredMiddle));
    const int straightTop = card.top() + kBendRows;
    const int straightBottom = card.bottom() - kBendRows;
    // Between the bends a layer's outline is its two sides: the same edges
    // give those rows the same coverage, with far less to rasterise.
    QPainterPath sides[kShadowLayers];
    for (int i = 1; i <= kShadowLayers; ++i) {
        const QRectF around = shadowLayer(card, i, head, lastOfCard);
        QPainterPath &side = sides[i - 1];
        side.moveTo(around.left(), straightTop - 1);
        side.lineTo(around.right(), straightTop - 1);
        side.lineTo(around.right(), straightBottom + 2);
        side.lineTo(around.left(), straightBottom + 2);
        side.closeSubpath();
    }
    const auto inBands = [&](int from, int to, int rows, const auto &draw) {
        for (int y = from; y <= to; y += rows) {
            const QRegion piece =
                edges.intersected(QRect(reach.left(), y, reach.width(), std::min(rows, to + 1 - y)));
            if (!piece.isEmpty())
                draw(piece);
        }
    };
    const auto drawShadow = [&](const QRegion &piece, const QPainterPath *outlines) {
        const QRegion shaded = piece.intersected(shadowClip);
        if (shaded.isEmpty())
            return;
        painter.setClipRegion(shaded);
        for (int i = 1; i <= kShadowLayers; ++i) {
            painter.setBrush(shadowShade(i));
            painter.drawPath(outlines[i - 1]);
        }
    };
    const auto bent = [&](const QRegion &piece) {
        drawShadow(piece, layers);
        painter.setClipRegion(piece);
        painter.setBrush(QColor(Qt::white));
        painter.drawPath(surface);
    };
    // The surface's straight sides lie on pixel borders: beside the card it
    // covers nothing.
    const auto straight = [&](const QRegion &piece) { drawShadow(piece, sides); };
    inBands(reach.top(), straightTop - 1, kBentBandRows, bent);
    inBands(straightTop, straightBottom, kStraightBandRows, straight);
    inBands(straightBottom + 1, reach.bottom(), kBentBandRows, bent);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(covered, Qt::white);
    painter.fillRect(coveredMiddle, Qt::white);
    painter.restore();
}

int StockRowPainter::productRowHeight(const StockManagementProduct &product, int rowWidth, bool withCart,
                                      bool information)
{
    const QRect inner = QRect(0, 0, rowWidth, 1).adjusted(kSidePadding, 0, -kSidePadding, 0);
    const int width = static_cast<int>(
        P::contentRect(inner, withCart ? kCartButton : 0, statusColumn().width, information).width());
    const QList<SimpleProductColumn::Line> lines =
        SimpleProductColumn::lines(simpleProductOf(product), false, false);
    const bool oneLineEach =
        std::all_of(lines.cbegin(), lines.cend(), [width](const SimpleProductColumn::Line &line) {
            return !wraps(line) || QFontMetrics(line.textStyle.font()).horizontalAdvance(line.text) <= width;
        });
    if (!oneLineEach)
        return std::max({linesHeight(lines, width), statusVerticalHeight(), kCartButton}) + 2 * P::kPaddingY
               + 2;
    // One measurement per shape and font set: the lists call this for
    // every row on each layout.
    // The style is compared, not a font made from it: that alone cost more
    // than the rest of a row's measuring.
    static QHash<int, int> heights;
    static TextStyle measuredWith;
    static int measuredStatusHeight = 0;
    const TextStyle &current = currentTheme().textTheme.bodyMedium;
    const int statusHeight = statusVerticalHeight();
    if (!(current == measuredWith) || statusHeight != measuredStatusHeight) {
        heights.clear();
        measuredWith = current;
        measuredStatusHeight = statusHeight;
    }
    const int shape = shapeOf(product);
    auto found = heights.constFind(shape);
    if (found == heights.cend()) {
        const int content = linesHeight(lines, width);
        const int height = std::max({content, statusHeight, kCartButton}) + 2 * P::kPaddingY + 2;
        found = heights.insert(shape, height);
    }
    return *found;
}

QRect StockRowPainter::statusRect(const QRect &rect, bool information)
{
    const QRect inner = rect.adjusted(kSidePadding, 0, -kSidePadding, -2);
    return P::trailingRect(inner, statusColumn().width, information).toRect();
}

QList<StockRowPart> StockRowPainter::productRowParts(const QRect &rect, const StockManagementProduct &product,
                                                     bool withCart)
{
    const QRect inner = rect.adjusted(kSidePadding, 0, -kSidePadding, -2);
    QList<StockRowPart> parts;
    if (withCart) {
        const QRectF leading = P::leadingRect(inner, kCartButton);
        const QRect button(static_cast<int>(leading.left()), inner.center().y() - kCartButton / 2,
                           kCartButton, kCartButton);
        parts.append(
            {StockRowPart::cart, button,
             (product.productType() == SimpleProductType::labLine ? S::stock_management_order_card_request()
                                                                  : S::stock_management_order_card_reorder())
                 + QStringLiteral(": ") + product.name()});
    }
    parts.append(
        {StockRowPart::choose, inner, product.name() + QStringLiteral(", ") + product.cylinderNumber()});
    return parts;
}

void StockRowPainter::paintProductRow(QPainter &painter, const QRect &rect,
                                      const StockManagementProduct &product, bool withCart, bool information,
                                      bool pressed)
{
    const QRect inner = rect.adjusted(kSidePadding, 0, -kSidePadding, -2);
    painter.save();
    P::paint(painter, inner, product.selected(), information, pressed);
    const double leadingWidth = withCart ? kCartButton : 0;
    if (withCart) {
        const ThemeExtras &extras = kit::extras();
        const QRect button = productRowParts(rect, product, true).first().rect;
        paintButton(painter, button,
                    product.productType() == SimpleProductType::labLine ? extras.blueColor
                                                                        : extras.greenColor,
                    QStringLiteral(":/assets/graphics/add_to_cart.svg"), 20, QString());
    }
    // Looked up once a row: it reads the status texts from the catalogue.
    const StatusColumn &status = statusColumn();
    const QRect content = P::contentRect(inner, leadingWidth, status.width, information).toRect();
    paintLines(painter, content.adjusted(0, P::kPaddingY, 0, -P::kPaddingY),
               SimpleProductColumn::lines(simpleProductOf(product), false, product.selected()));
    paintStatusVertical(painter, P::trailingRect(inner, status.width, information).toRect(),
                        product.bottleStatus(), product.selected(), status);
    painter.fillRect(QRect(inner.left(), rect.bottom() - 1, inner.width(), 2),
                     kit::extras().bandBackgroundColor);
    painter.restore();
}

int StockRowPainter::headHeight(bool wide, bool expanded)
{
    const int titleHeight = lineHeight(currentTheme().textTheme.titleLarge);
    const int numberHeight = lineHeight(materialNumberStyle());
    if (wide) {
        const int box = expanded ? expandedInfoHeight() : tabletInfoHeight();
        return std::max(titleHeight, numberHeight) + 2 * 8 + std::max(box, kButtonHeight) + 2 * kBandPadding;
    }
    return 8 + titleHeight + numberHeight + expandedInfoHeight() + kButtonHeight + 2 * kBandPadding;
}

QList<StockRowPart> StockRowPainter::headParts(const QRect &rect, const StockManagementMaterialGroup &group,
                                               bool wide, bool first, bool lastOfCard)
{
    const HeadGeometry g = headGeometry(rect, group, wide, first, lastOfCard);
    QList<StockRowPart> parts{{StockRowPart::details, g.details,
                               S::stock_management_order_card_details() + QStringLiteral(": ") + group.name}};
    const bool normal =
        !group.products.isEmpty() && group.products.first().productType() == SimpleProductType::normal;
    if (normal) {
        parts.append({StockRowPart::reorder, g.reorder,
                      S::stock_management_order_card_reorder() + QStringLiteral(": ") + group.name});
    }
    return parts;
}

void StockRowPainter::paintHead(QPainter &painter, const QRect &rect,
                                const StockManagementMaterialGroup &group, bool wide, bool first,
                                bool lastOfCard)
{
    painter.save();
    paintCardSurface(painter, rect, first, lastOfCard, true);
    const HeadGeometry g = headGeometry(rect, group, wide, first, lastOfCard);
    const TextStyle title = currentTheme().textTheme.titleLarge;
    const TextStyle number = materialNumberStyle();
    if (wide) {
        painter.setFont(number.font());
        painter.setPen(number.color);
        const int numberWidth = painter.fontMetrics().horizontalAdvance(group.materialNumber);
        painter.drawText(g.title, Qt::AlignRight | Qt::AlignVCenter, group.materialNumber);
        painter.setFont(title.font());
        painter.setPen(title.color);
        painter.drawText(
            g.title.adjusted(0, 0, -numberWidth - 16, 0), Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(group.name, Qt::ElideRight, g.title.width() - numberWidth - 16));
    } else {
        const int titleHeight = lineHeight(title);
        painter.setFont(title.font());
        painter.setPen(title.color);
        painter.drawText(QRect(g.title.left(), g.title.top(), g.title.width(), titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(group.name, Qt::ElideRight, g.title.width()));
        painter.setFont(number.font());
        painter.setPen(number.color);
        painter.drawText(
            QRect(g.title.left(), g.title.top() + titleHeight, g.title.width(), lineHeight(number)),
            Qt::AlignLeft | Qt::AlignVCenter, group.materialNumber);
        paintExpandedStockInfo(painter, g.counts, StockItemCounts::of(group.products));
    }
    // The action band, its bottom corners rounded when the card ends here.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kBandTint));
    if (lastOfCard) {
        QPainterPath band;
        band.addRoundedRect(QRectF(g.band), kCardRadius, kCardRadius);
        QPainterPath topHalf;
        topHalf.addRect(QRectF(g.band.left(), g.band.top(), g.band.width(), kCardRadius));
        painter.drawPath(band.united(topHalf));
    } else {
        painter.drawRect(g.band);
    }
    painter.restore();
    if (wide) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(kCountLine), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(g.counts).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.restore();
        const StockItemCounts counts = StockItemCounts::of(group.products);
        if (group.expanded)
            paintExpandedStockInfo(painter, g.counts, counts);
        else
            paintStockInfoTablet(painter, g.counts, counts);
    }
    const QColor onPrimary = currentTheme().colorScheme.onPrimary;
    Q_UNUSED(onPrimary)
    paintButton(painter, g.details, primary(),
                group.expanded ? QStringLiteral(":/assets/graphics/caret_down.svg")
                               : QStringLiteral(":/assets/graphics/caret_right.svg"),
                16, S::stock_management_order_card_details());
    const bool normal =
        !group.products.isEmpty() && group.products.first().productType() == SimpleProductType::normal;
    if (normal) {
        paintButton(painter, g.reorder, kit::extras().greenColor,
                    QStringLiteral(":/assets/graphics/add_to_cart.svg"), 20,
                    S::stock_management_order_card_reorder());
    }
    painter.restore();
}

namespace {

// The texts of a wide card's cylinder row, white on a selected row.
QList<SimpleProductColumn::Line> wideItemLines(const StockManagementProduct &product, bool selected)
{
    const ThemeExtras &extras = kit::extras();
    const auto white = [selected](TextStyle style) { return selected ? style.withColor(Qt::white) : style; };
    QList<SimpleProductColumn::Line> column;
    column.append(
        {QString(), product.composition().value_or(QString()), {}, white(extras.productCompositionStyle)});
    if (product.remark() && !product.remark()->isEmpty())
        column.append({QString(), *product.remark(), {}, white(extras.productRemarkStyle), true});
    column.append({QString(), product.name(), {}, white(extras.productNameStyle)});
    column.append({QString(), product.materialNumber(), {}, white(extras.productNumberStyle)});
    return column;
}

constexpr int kInfoIconWidth = 20;

// The content of a wide card's cylinder row is three equal flexible parts and the icon.
int wideItemPartWidth(int contentWidth)
{
    return (contentWidth - kInfoIconWidth - 3 * P::kGap) / 3;
}

} // namespace

int StockRowPainter::wideItemHeight(const StockManagementProduct &product, int rowWidth)
{
    const int contentWidth = rowWidth - 2 * kSidePadding - 2 * P::kPaddingX;
    const int column = linesHeight(wideItemLines(product, false), wideItemPartWidth(contentWidth));
    const int details = 2 * ProductDetailRow::rowHeight() + kStockLineGap;
    return std::max({column, details, statusVerticalHeight()}) + 2 * P::kPaddingY + 2;
}

void StockRowPainter::paintWideItem(QPainter &painter, const QRect &rect,
                                    const StockManagementProduct &product, double selectedShare, bool pressed)
{
    const ThemeExtras &extras = kit::extras();
    const bool selected = product.selected();
    const QRect inner = rect.adjusted(kSidePadding, 0, -kSidePadding, -2);
    painter.save();
    // The surface fades between transparent and the primary colour; the texts switch at once.
    QColor surface = primary();
    surface.setAlphaF(surface.alphaF() * std::clamp(selectedShare, 0.0, 1.0));
    if (surface.alpha() > 0)
        painter.fillRect(inner, surface);
    if (pressed)
        P::paintPressed(painter, inner);
    const QRect content = inner.adjusted(P::kPaddingX, P::kPaddingY, -P::kPaddingX, -P::kPaddingY);
    const int iconWidth = kInfoIconWidth;
    const int flexible = wideItemPartWidth(content.width());
    paintLines(painter, QRect(content.left(), content.top(), flexible, content.height()),
               wideItemLines(product, selected));
    const int detailsLeft = content.left() + flexible + P::kGap;
    const int rowHeight = ProductDetailRow::rowHeight();
    const int detailsTop = content.top() + (content.height() - 2 * rowHeight - kStockLineGap) / 2;
    ProductDetailRow::paint(painter, QRectF(detailsLeft, detailsTop, flexible, rowHeight),
                            S::product_barcodeNumber_label(), product.barcode().value_or(QString()),
                            selected);
    ProductDetailRow::paint(painter,
                            QRectF(detailsLeft, detailsTop + rowHeight + kStockLineGap, flexible, rowHeight),
                            S::product_deliveryDate_label(), product.deliveryDate(), selected);
    paintStatusVertical(painter,
                        QRect(detailsLeft + flexible + P::kGap, content.top(), flexible, content.height()),
                        product.bottleStatus(), selected);
    paintIcon(painter, QRect(content.right() - iconWidth + 1, content.top(), iconWidth, content.height()),
              QStringLiteral(":/assets/graphics/info_circle.svg"), QSize(20, 20),
              selected ? QColor(Qt::white) : QColor());
    painter.fillRect(QRect(inner.left(), rect.bottom() - 1, inner.width(), 2), extras.bandBackgroundColor);
    painter.restore();
}

void StockRowPainter::paintExpandedStockInfo(QPainter &painter, const QRect &rect,
                                             const StockItemCounts &counts)
{
    painter.save();
    const int half = rect.width() / 2;
    const QRect tile(rect.left(), rect.top(), half, rect.height());
    const TextStyle count = textStyle(28, 700, primary());
    const TextStyle label = textStyle(14, 700, kit::extras().greyColor);
    const int top = tile.top() + (tile.height() - countTileHeight()) / 2 + 12;
    painter.setFont(count.font());
    painter.setPen(count.color);
    painter.drawText(QRect(tile.left(), top, tile.width(), lineHeight(count)), Qt::AlignCenter,
                     QString::number(counts.total));
    painter.setFont(label.font());
    painter.setPen(label.color);
    painter.drawText(QRect(tile.left(), top + lineHeight(count) + 4, tile.width(), lineHeight(label)),
                     Qt::AlignCenter, S::stock_management_order_card_total());
    fillInBands(painter, QRect(tile.right() + 1, rect.top(), 1, rect.height()), QColor::fromRgba(kCountLine));
    BottleStatusCount::paint(painter,
                             QRect(tile.right() + 2 + 8, rect.top(), rect.width() - half - 10, rect.height()),
                             counts.full, counts.inUse, counts.empty);
    painter.restore();
}

void StockRowPainter::paintStockInfoTablet(QPainter &painter, const QRect &rect,
                                           const StockItemCounts &counts)
{
    painter.save();
    const QRect inner = rect.adjusted(4, 4, -4, -4);
    const std::pair<QString, int> tiles[] = {
        {S::stock_management_order_card_total(), counts.total},
        {S::stock_management_cylinder_full_label(), counts.full},
        {S::stock_management_cylinder_in_use_label(), counts.inUse},
        {S::stock_management_cylinder_empty_label(), counts.empty},
    };
    const TextStyle label = textStyle(14, 700, kit::extras().greyColor);
    const TextStyle count = textStyle(20, 700, primary());
    // Equal tiles, unless a label's longest word would not fit its tile: then
    // each tile first gets what its label and count need, and the rest is shared.
    const QFontMetrics labelMetrics(label.font());
    const QFontMetrics countMetrics(count.font());
    int needs[4];
    int needed = 0;
    for (int i = 0; i < 4; ++i) {
        int word = 0;
        for (const QString &part : tiles[i].first.split(u' ', Qt::SkipEmptyParts))
            word = std::max(word, labelMetrics.horizontalAdvance(part));
        needs[i] = 2 * 10 + word + 4 + countMetrics.horizontalAdvance(QString::number(tiles[i].second)) + 1;
        needed += needs[i];
    }
    const int equal = inner.width() / 4;
    const bool equalFits =
        std::all_of(std::begin(needs), std::end(needs), [equal](int n) { return n <= equal; });
    const int spare = std::max(0, inner.width() - needed) / 4;
    int left = inner.left();
    for (int i = 0; i < 4; ++i) {
        const int width = equalFits || needed > inner.width() ? equal : needs[i] + spare;
        const QRect tile(left, inner.top(), i == 3 ? inner.right() + 1 - left : width, inner.height());
        left += width;
        const QRect padded = tile.adjusted(10, 0, -10, 0);
        painter.setFont(count.font());
        painter.setPen(count.color);
        const QString number = QString::number(tiles[i].second);
        const int numberWidth = painter.fontMetrics().horizontalAdvance(number);
        painter.drawText(padded, Qt::AlignRight | Qt::AlignVCenter, number);
        painter.setFont(label.font());
        painter.setPen(label.color);
        paintWrapped(painter, padded.adjusted(0, 0, -numberWidth - 4, 0), tiles[i].first, kTabletLabelLines);
        if (i < 3)
            painter.fillRect(QRect(tile.right(), tile.top(), 1, tile.height()), QColor::fromRgba(kCountLine));
    }
    painter.restore();
}

void StockRowPainter::paintFocus(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintFocusMark(painter, QRectF(rect).adjusted(-2, -2, 2, 2), 5);
    painter.restore();
}

} // namespace kestrio
