/*
 * Measures and paints each kind of row the order-history rows model reports: gaps, the loading and
 * request blocks, item cards, item rows, order cards and order headers. sizeHint builds heights
 * from cached measurements. Item body heights are keyed by which optional lines an item shows,
 * heights are kept per slot of a shared item store, and order first-line heights are keyed by
 * title, number text, width and card. checkTheme clears all of these when the theme changes.
 * partRect lays out the body and buttons of each row kind, and both partAt and paint place things
 * through it, so changing it moves hit areas and drawing together. paint draws card segments, item
 * lines, order text and buttons, then a focus ring on the marked part.
 */
#include "order_history/widgets/order_history_row_delegate.h"

#include "common/product_display/widgets/simple_product_column.h"
#include "l10n/s.h"
#include "order_history/model/order_history_item.h"
#include "order_history/model/order_history_order.h"
#include "theme/apply_theme.h"
#include "widgets/controls/default_action_row_painter.h"
#include "widgets/controls/default_card_painter.h"
#include "widgets/controls/elided_label.h"
#include "widgets/controls/kit_style.h"
#include "widgets/controls/tinted_svg_cache.h"
#include "widgets/foundation/focus_mark.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kestrio {

namespace {

using Kind = OrderHistoryRowsModel::Kind;
using Row = OrderHistoryRowsModel::Row;

// Pixel sizes shared by measuring and painting. kTopGap and kBottomGap are the gap rows' heights,
// and kRowMinHeight is the least body height of an item. kBand is what a card adds below its body
// or title lines for its row of buttons, kTrailing is the width kept for the direction icon,
// kCardPadding is the inset inside a card, and kInCardInset is the inset of item rows drawn inside
// a card.
constexpr int kTopGap = 12;
constexpr int kBottomGap = 48;
constexpr int kLineGap = 2;
constexpr int kRowMinHeight = 64;
constexpr int kBand = 56;
constexpr int kTrailing = 48;
constexpr int kCardPadding = 16;
constexpr int kInCardInset = 8;
// The order-number text beside an order's title takes at most two lines.
constexpr int kOrderNumberLines = 2;
// Side of a button's icon; it is also part of rowButtonWidth, so the two stay in step.
constexpr int kIconSize = 20;

// Builds a Qt resource path under the graphics folder.
QString asset(const char *name)
{
    return QStringLiteral(":/assets/graphics/") + QLatin1String(name);
}

// qobject_cast yields null when the index belongs to another model, and every caller then falls
// back or draws nothing.
const OrderHistoryRowsModel *rowsModel(const QModelIndex &index)
{
    return qobject_cast<const OrderHistoryRowsModel *>(index.model());
}

// Copies an item into the form SimpleProductColumn lays out. Both itemLinesHeight and paintLines
// build their lines from it, so measured and painted heights agree.
SimpleProduct simpleProduct(const OrderHistoryItem &item)
{
    SimpleProduct product;
    product.type = item.productType;
    product.composition = item.composition;
    product.materialName = item.name;
    product.materialNumber = item.materialNumber;
    product.cylinderNumber = item.cylinderNumber;
    product.deliveryDate = item.deliveryDate;
    product.productionDate = item.productionDate;
    product.expirationDate = item.expiryDate;
    product.barcode = item.barcode;
    product.remark = item.remark;
    return product;
}

// A labelled line draws its label and text in the same rect, so it takes the taller of the two
// heights.
int itemLineHeight(const SimpleProductColumn::Line &line)
{
    const int text = line.textStyle.lineHeight();
    return line.isLabelled() ? std::max(text, line.labelStyle.lineHeight()) : text;
}

// Which optional lines an item shows.
int itemLineCount(const OrderHistoryItem &item)
{
    // Each optional line sets one bit, giving a key from 0 to 63 into m_bodyHeights. For example,
    // a lab-line item with a composition and a barcode gives 1|2|8 = 11. A remark counts only when
    // it is non-empty. Items with equal keys share one cached body height.
    const bool remark = item.remark && !item.remark->isEmpty();
    return (item.productType == SimpleProductType::labLine ? 1 : 0) | (item.composition ? 2 : 0)
           | (remark ? 4 : 0) | (item.barcode ? 8 : 0) | (item.productionDate ? 16 : 0)
           | (item.expiryDate ? 32 : 0);
}

// Adds each line's height plus a gap, then drops the trailing gap. Lines of 20 and 18 give
// 20+2+18+2-2 = 40, and no lines give 0.
int itemLinesHeight(const OrderHistoryItem &item)
{
    int height = 0;
    const QList<SimpleProductColumn::Line> lines =
        SimpleProductColumn::lines(simpleProduct(item), false, false);
    for (const SimpleProductColumn::Line &line : lines)
        height += itemLineHeight(line) + kLineGap;
    return std::max(0, height - kLineGap);
}

// The lines plus vertical padding on both sides, never under kRowMinHeight. A short item whose
// lines and padding come to less than 64 is drawn 64 high.
int measureBodyHeight(const OrderHistoryItem &item)
{
    return std::max(kRowMinHeight, itemLinesHeight(item) + 2 * DefaultActionRowPainter::kPaddingY);
}

// Request items and orders are blue, and every other type is green.
QColor kindColor(OrderHistoryItemType type)
{
    const ThemeExtras &extras = kit::extras();
    return type == OrderHistoryItemType::request ? extras.blueColor : extras.greenColor;
}

// rowButtonWidth measures with this font and paintButton draws with it, so the measured label
// width is the painted one.
QFont buttonFont()
{
    QFont font = currentTheme().textTheme.labelLarge.font();
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

// Left padding 16, icon 20, gap 8, the label's advance and right padding 16. An empty label gives
// 60, but icon-only buttons take their size from partRect instead.
int rowButtonWidth(const QString &label)
{
    return 16 + kIconSize + 8 + QFontMetrics(buttonFont()).horizontalAdvance(label) + 16;
}

QString itemButtonLabel(OrderHistoryItemType type)
{
    return type == OrderHistoryItemType::request ? S::order_history_order_card_request()
                                                 : S::order_history_order_card_reorder();
}

// The header's button acts on a whole order, so it gets the request-all or reorder-all label.
QString headerButtonLabel(OrderHistoryItemType type)
{
    return type == OrderHistoryItemType::request ? S::order_history_order_header_request_all()
                                                 : S::order_history_order_header_reorder_all();
}

// This string is also part of the first-line cache key in orderLines.
QString orderTitle(const OrderHistoryOrder &order)
{
    return S::order_history_order_name() + QLatin1Char(' ') + order.customerOrderNumber;
}

QFont orderTitleFont()
{
    QFont font = currentTheme().textTheme.titleMedium.font();
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    return font;
}

TextStyle orderNumberStyle()
{
    return kit::extras().productNumberStyle.withItalic(true);
}

// An order's first line: the title and, beside it, the order-number text.
struct OrderFirstLine {
    // The title's rect is as wide as its text when it fits and the full width when cut. Its height
    // is the first line's height, which grows when the number text needs two lines.
    QRect title;
    // The title as drawn: whole when it fits the first line, else cut with
    // an ellipsis to the line's width.
    QString titleText;
    // Left empty when there is no number text or no room beside the title.
    QRect numbers;
    // The order-number text broken into the lines shown, the last one cut
    // with an ellipsis when the text needs more.
    QStringList numberLines;
};

// `left` and `width`: where the first line may go; `baseHeight`: its height
// with one line of text.
OrderFirstLine orderFirstLine(const OrderHistoryOrder &order, int left, int top, int width, int baseHeight)
{
    OrderFirstLine line;
    // Measured in fractions of a pixel: the whole-pixel advance is rounded to
    // the nearest pixel, and a title cut to a width rounded down lost its last
    // characters ("Order CU21-4…") with the line's room beside it.
    const QFontMetricsF titleMetrics(orderTitleFont());
    const QString title = orderTitle(order);
    const qreal titleAdvance = titleMetrics.horizontalAdvance(title);
    // titleWidth shrinks to the rounded-up advance only when the title fits. A cut title keeps the
    // whole width, which leaves numbersWidth at -8 so no numbers are shown.
    int titleWidth = width;
    if (titleAdvance <= width) {
        line.titleText = title;
        titleWidth = static_cast<int>(std::ceil(titleAdvance));
    } else {
        // Clamped so a negative width does not reach elidedText.
        line.titleText = titleMetrics.elidedText(title, Qt::ElideRight, std::max(width, 0));
    }
    int height = baseHeight;
    const QString numbers = order.orderNumberText();
    // An 8 px gap separates title and numbers. With width 300 and a title advance of 120.4,
    // titleWidth is 121 and the numbers get 300-121-8 = 171 px.
    const int numbersWidth = width - titleWidth - 8;
    if (!numbers.isEmpty() && numbersWidth > 0) {
        const QFont numberFont = orderNumberStyle().font();
        line.numberLines = ElidedLabel::lines(numbers, numberFont, kOrderNumberLines, numbersWidth);
        // The line is as tall as its number lines stacked, but never under baseHeight. Two lines
        // of an 18 px font in a card give max(24, 36) = 36.
        height =
            std::max(height, static_cast<int>(line.numberLines.size()) * QFontMetrics(numberFont).height());
        line.numbers = QRect(left + titleWidth + 8, top, numbersWidth, height);
    }
    // The title shares the line's full height, so it stays vertically centred against two lines of
    // numbers.
    line.title = QRect(left, top, titleWidth, height);
    return line;
}

// One segment of a card that runs over several rows: the card's rounded
// corners show only on its first and last row.
void paintCardSegment(QPainter &painter, const QRect &segment, bool first, bool last)
{
    // Stretches the rect 40 px past each side where the card goes on into the next row, so that
    // side's rounded corners fall outside the row. The fill is then clipped back to the row's own
    // rect, so only the first and last rows show corners.
    const QRectF whole = QRectF(segment).adjusted(0, first ? 0 : -40, 0, last ? 0 : 40);
    QPainterPath rowArea;
    rowArea.addRect(QRectF(segment));
    painter.fillPath(DefaultCardPainter::shape(whole, DefaultCardPainter::Look{}).intersected(rowArea),
                     currentTheme().colorScheme.surface);
}

} // namespace

// The order card's first two lines (title and numbers, date and count) and
// the top padding: where its band of buttons starts.
int OrderHistoryRowDelegate::orderCardTop(const OrderHistoryOrder &order, int rowWidth) const
{
    // 16 px top padding, the title and date lines, then 8 px. partRect puts the order card's
    // buttons at this offset, and sizeHint adds kBand below it.
    return 16 + orderLines(order, rowWidth, true) + 8;
}

int OrderHistoryRowDelegate::orderHeaderHeight(const OrderHistoryOrder &order, int rowWidth) const
{
    // 12 px above and below. The header button is centred in this height, and paint draws the
    // divider just under it.
    return 12 + orderLines(order, rowWidth, false) + 12;
}

int OrderHistoryRowDelegate::orderLines(const OrderHistoryOrder &order, int rowWidth, bool card) const
{
    // The caches are only valid for the theme they were measured with, so the theme is checked
    // before any read.
    if (!m_measuredWith)
        checkTheme();
    // A 1 px tall rect is enough, because orderTextWidth reads only its left and right edges.
    const QRect content = QRect(0, 0, rowWidth, 1).adjusted(kMargin, 0, -kMargin, 0);
    const int width = orderTextWidth(order, content, card);
    // The first line's height follows from the title, the order-number
    // text and the width they share.
    OrderLinesKey key{orderTitle(order), order.orderNumberText(), width, card};
    auto found = m_orderLines.constFind(key);
    if (found == m_orderLines.cend()) {
        // The first line's height plus a 4 px gap and the 20 px date line. A card title with one
        // line of numbers gives 24+4+20 = 48, so orderCardTop is 16+48+8 = 72.
        const int height = orderFirstLine(order, 0, 0, width, card ? 24 : 22).title.height() + 4 + 20;
        found = m_orderLines.insert(std::move(key), height);
    }
    return *found;
}

int OrderHistoryRowDelegate::bodyHeight(const OrderHistoryItem &item) const
{
    if (!m_measuredWith)
        checkTheme();
    // A zero entry means not yet measured. Measured heights are at least kRowMinHeight, so they
    // are never mistaken for an empty slot.
    int &height = m_bodyHeights.at(itemLineCount(item));
    if (height <= 0)
        height = measureBodyHeight(item);
    return height;
}

// Items read from a shared store get their height cached per store slot; any other item falls back
// to bodyHeight.
int OrderHistoryRowDelegate::shownItemHeight(const OrderHistoryItemList &items, qsizetype at) const
{
    if (!items.isStoreRecord(at))
        return bodyHeight(items.at(at));
    if (!m_measuredWith)
        checkTheme();
    // A living store at the same address is the same store.
    const std::shared_ptr<const QList<OrderHistoryItem>> &store = items.store();
    // The address alone could match a new store placed in freed memory, so a weak pointer that has
    // expired also starts a fresh table.
    if (store.get() != m_slotHeightsStoreAddress || m_slotHeightsStore.expired()) {
        m_slotHeightsStore = store;
        m_slotHeightsStoreAddress = store.get();
        // One zeroed entry per store element, and an empty table when there is no store.
        m_slotHeights = QList<int>(store ? store->size() : 0, 0);
    }
    int &height = m_slotHeights[items.slotAt(at)];
    if (height <= 0)
        height = bodyHeight(items.at(at));
    return height;
}

// m_measuredWith is empty until the first measure. When the current theme differs from it, the
// body, slot, first-line and text caches are all cleared, so the next measure uses the new fonts.
void OrderHistoryRowDelegate::checkTheme() const
{
    if (m_measuredWith && *m_measuredWith == currentTheme())
        return;
    m_bodyHeights.fill(0);
    m_slotHeights.fill(0);
    m_orderLines.clear();
    m_texts.clear();
    m_measuredWith = currentTheme();
}

// Width left for an order's text. Cards lose their padding on both sides. Headers also leave room
// on the right for the header button plus 16 px: content 0..399 with a 160 px button gives right
// 223 and width 223.
int OrderHistoryRowDelegate::orderTextWidth(const OrderHistoryOrder &order, const QRect &content, bool card)
{
    const int inset = card ? kCardPadding : 0;
    int right = content.right() - inset;
    if (!card)
        right -= rowButtonWidth(headerButtonLabel(order.type)) + 16;
    return right - content.left() - inset;
}

OrderHistoryRowDelegate::OrderHistoryRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// Only the loading and request widgets are kept, for sizeHint to read their heights; other kinds
// are ignored.
void OrderHistoryRowDelegate::setRowWidget(OrderHistoryRowsModel::Kind kind, QWidget *widget)
{
    if (kind == Kind::loading)
        m_loadingWidget = widget;
    else if (kind == Kind::productRequest)
        m_requestWidget = widget;
}

// The request widget outlives any call from the view to destroy it as an editor; every other
// editor goes to the base class.
void OrderHistoryRowDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor != nullptr && editor == m_requestWidget)
        return;
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Parts are listed in their on-screen order from left or top, and paint rings the first one when
// the marked part is not in the row. An item row's add button sits on the leading side, so it
// comes first. Kinds with no parts get no ring.
QList<OrderHistoryRowDelegate::Part> OrderHistoryRowDelegate::parts(OrderHistoryRowsModel::Kind kind)
{
    switch (kind) {
    case Kind::itemCard:
        return {Part::body, Part::add};
    case Kind::itemRow:
        return {Part::add, Part::body};
    case Kind::orderCard:
        return {Part::details, Part::add};
    case Kind::orderHeader:
        return {Part::add};
    default:
        return {};
    }
}

QSize OrderHistoryRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const OrderHistoryRowsModel *model = rowsModel(index);
    if (!model)
        return QStyledItemDelegate::sizeHint(option, index);
    const Row &row = model->rowAt(index.row());
    // Clamped so a negative option width never yields a negative size.
    const int width = std::max(option.rect.width(), 0);
    switch (row.kind) {
    case Kind::topGap:
        return {width, kTopGap};
    case Kind::bottomGap:
        return {width, kBottomGap};
    case Kind::loading:
        // The loading widget's hint plus 32. Before a widget is set, fixed heights of 80 and 120
        // are used.
        return {width, m_loadingWidget ? m_loadingWidget->sizeHint().height() + 32 : 80};
    case Kind::productRequest:
        return {width, m_requestWidget ? m_requestWidget->sizeHint().height() : 120};
    case Kind::itemCard:
        // A row with no order whose item index lies inside shownItems uses the per-slot cache.
        // Otherwise the height comes from the item itemAt finds, and a row with neither is 0 high.
        if (row.order < 0 && row.item >= 0 && row.item < model->shownItems().size())
            return {width, shownItemHeight(model->shownItems(), row.item) + kBand + kCardGap};
        if (const OrderHistoryItem *item = model->itemAt(index.row()))
            return {width, bodyHeight(*item) + kBand + kCardGap};
        return {width, 0};
    case Kind::itemRow: {
        int body = 0;
        if (row.order < 0 && row.item >= 0 && row.item < model->shownItems().size()) {
            body = shownItemHeight(model->shownItems(), row.item);
        } else if (const OrderHistoryItem *item = model->itemAt(index.row())) {
            body = bodyHeight(*item);
        } else {
            return {width, 0};
        }
        // One extra pixel for the grey divider paint draws under the body.
        int height = body + 1;
        // The last row inside a card also holds the card's bottom inset and the gap below the
        // card.
        if (row.inCard && row.last)
            height += kInCardInset + kCardGap;
        if (endsList(index))
            height += kCardGap;
        return {width, height};
    }
    case Kind::orderCard:
        if (const OrderHistoryOrder *order = model->orderAt(index.row()))
            return {width, orderCardTop(*order, width) + kBand + (row.last ? kCardGap : 0)};
        return {width, 0};
    case Kind::orderHeader:
        if (const OrderHistoryOrder *order = model->orderAt(index.row()))
            return {width, orderHeaderHeight(*order, width) + 1 + (endsList(index) ? kCardGap : 0)};
        return {width, 0};
    }
    return {width, 0};
}

// True only for an itemRow or orderHeader outside a card that is followed directly by the
// productRequest row. The last row has no successor, so it is never counted.
bool OrderHistoryRowDelegate::endsList(const QModelIndex &index)
{
    // The list views close with a gap of their own before the request block;
    // the cards bring theirs.
    const OrderHistoryRowsModel *model = rowsModel(index);
    if (!model || index.row() + 1 >= model->rowCount())
        return false;
    const Row &row = model->rowAt(index.row());
    if (row.inCard || (row.kind != Kind::itemRow && row.kind != Kind::orderHeader))
        return false;
    return model->rowAt(index.row() + 1).kind == Kind::productRequest;
}

QRect OrderHistoryRowDelegate::contentRect(const QRect &rowRect, const Row &row) const
{
    // contentRect gives the row its side margins. Rows that close a card keep kCardGap at the
    // bottom, outside the card's shape.
    QRect content = rowRect.adjusted(kMargin, 0, -kMargin, 0);
    if (row.kind == Kind::itemCard || ((row.kind == Kind::orderCard || row.inCard) && row.last))
        content.setBottom(content.bottom() - kCardGap);
    return content;
}

QRect OrderHistoryRowDelegate::partRect(const QRect &rowRect, const QModelIndex &index, Part part) const
{
    const OrderHistoryRowsModel *model = rowsModel(index);
    if (!model || part == Part::none)
        return {};
    const Row &row = model->rowAt(index.row());
    const QRect content = contentRect(rowRect, row);
    switch (row.kind) {
    case Kind::itemCard: {
        const OrderHistoryItem *item = model->itemAt(index.row());
        if (!item)
            return {};
        const int body = bodyHeight(*item);
        if (part == Part::body)
            return QRect(content.left(), content.top(), content.width(), body);
        if (part == Part::add) {
            const int w = rowButtonWidth(itemButtonLabel(item->type));
            // The +1 is needed because QRect::right() is left+width-1, so the button's right edge
            // lands exactly kCardPadding inside the content. The button sits 8 px below the body.
            return QRect(content.right() - kCardPadding - w + 1, content.top() + body + 8, w, kButtonHeight);
        }
        return {};
    }
    case Kind::itemRow: {
        const OrderHistoryItem *item = model->itemAt(index.row());
        if (!item)
            return {};
        QRect area(content.left(), content.top(), content.width(), bodyHeight(*item));
        if (row.inCard)
            area.adjust(kInCardInset, 0, -kInCardInset, 0);
        if (part == Part::add) {
            // An item row's add button is square, kButtonHeight on each side, and vertically
            // centred in the row's leading area.
            const QRect leading = DefaultActionRowPainter::leadingRect(area, kButtonHeight).toAlignedRect();
            return QRect(leading.left(), leading.center().y() - kButtonHeight / 2, kButtonHeight,
                         kButtonHeight);
        }
        if (part == Part::body)
            return area;
        return {};
    }
    case Kind::orderCard: {
        const OrderHistoryOrder *order = model->orderAt(index.row());
        if (!order)
            return {};
        // Measured with the row's full width, the same width sizeHint passed, so the buttons land
        // inside the height that was reserved.
        const int top = content.top() + orderCardTop(*order, rowRect.width());
        if (part == Part::details)
            return QRect(content.left() + kCardPadding, top,
                         rowButtonWidth(S::order_history_order_header_details()), kButtonHeight);
        if (part == Part::add) {
            const int w = rowButtonWidth(itemButtonLabel(order->type));
            return QRect(content.right() - kCardPadding - w + 1, top, w, kButtonHeight);
        }
        return {};
    }
    case Kind::orderHeader: {
        const OrderHistoryOrder *order = model->orderAt(index.row());
        if (!order || part != Part::add)
            return {};
        const int w = rowButtonWidth(headerButtonLabel(order->type));
        // Right-aligned and centred in the header height, leaving the divider below it clear.
        return QRect(content.right() - w + 1,
                     content.top() + (orderHeaderHeight(*order, rowRect.width()) - kButtonHeight) / 2, w,
                     kButtonHeight);
    }
    default:
        return {};
    }
}

OrderHistoryRowDelegate::Part OrderHistoryRowDelegate::partAt(const QRect &rowRect, const QModelIndex &index,
                                                              const QPoint &point) const
{
    const OrderHistoryRowsModel *model = rowsModel(index);
    if (!model)
        return Part::none;
    // Buttons lie on top of the body.
    QList<Part> candidates = parts(model->rowAt(index.row()).kind);
    // The comparator puts every non-body part before body and keeps the rest in order. For
    // example, an item card's {body, add} becomes {add, body}.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](Part a, Part b) { return a != Part::body && b == Part::body; });
    for (Part part : candidates) {
        if (partRect(rowRect, index, part).contains(point))
            return part;
    }
    return Part::none;
}

void OrderHistoryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const OrderHistoryRowsModel *model = rowsModel(index);
    if (!model)
        return;
    const Row &row = model->rowAt(index.row());
    const QRect content = contentRect(option.rect, row);
    // Held down under the pointer (the list says which row).
    const bool pressed = option.state.testFlag(QStyle::State_Sunken);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (row.kind) {
    case Kind::itemCard:
        if (const OrderHistoryItem *item = model->itemAt(index.row())) {
            // A standalone item card is both the first and last segment, so all four corners show.
            paintCardSegment(*painter, content, true, true);
            // The card's rounded corners bound the wash of a held body.
            if (pressed) {
                painter->save();
                // Clipped to the same card shape used for the fill.
                painter->setClipPath(DefaultCardPainter::shape(QRectF(content), DefaultCardPainter::Look{}));
            }
            paintItem(*painter, QRect(content.left(), content.top(), content.width(), bodyHeight(*item)),
                      *item, false, false, pressed);
            if (pressed)
                painter->restore();
            paintButton(*painter, partRect(option.rect, index, Part::add), asset("add_to_cart.svg"),
                        itemButtonLabel(item->type), kindColor(item->type));
        }
        break;
    case Kind::itemRow:
        if (const OrderHistoryItem *item = model->itemAt(index.row())) {
            // Item rows in a card are never its first segment, because the order card row above
            // opens it. Only the row marked last closes it.
            if (row.inCard)
                paintCardSegment(*painter, content, false, row.last);
            QRect area(content.left(), content.top(), content.width(), bodyHeight(*item));
            if (row.inCard)
                area.adjust(kInCardInset, 0, -kInCardInset, 0);
            paintItem(*painter, area, *item, true, row.inCard, pressed);
            // An empty label draws the icon alone, centred in the square button.
            paintButton(*painter, partRect(option.rect, index, Part::add), asset("add_to_cart.svg"),
                        QString(), kindColor(item->type));
            // The 1 px divider that the +1 in sizeHint makes room for.
            painter->fillRect(QRect(area.left(), area.bottom() + 1, area.width(), 1),
                              kit::extras().lightGreyColor);
        }
        break;
    case Kind::orderCard:
        if (const OrderHistoryOrder *order = model->orderAt(index.row())) {
            paintCardSegment(*painter, content, true, row.last);
            paintOrder(*painter, content, *order, true, order->expanded);
            paintButton(*painter, partRect(option.rect, index, Part::details),
                        asset(order->expanded ? "caret_down.svg" : "caret_right.svg"),
                        S::order_history_order_header_details(), currentTheme().colorScheme.primary);
            paintButton(*painter, partRect(option.rect, index, Part::add), asset("add_to_cart.svg"),
                        itemButtonLabel(order->type), kindColor(order->type));
        }
        break;
    case Kind::orderHeader:
        if (const OrderHistoryOrder *order = model->orderAt(index.row())) {
            paintOrder(*painter, content, *order, false, false);
            paintButton(*painter, partRect(option.rect, index, Part::add), asset("add_to_cart.svg"),
                        headerButtonLabel(order->type), kindColor(order->type));
            // Drawn right under the measured header height, in the space the header's +1 reserves.
            painter->fillRect(QRect(content.left(),
                                    content.top() + orderHeaderHeight(*order, option.rect.width()),
                                    content.width(), 1),
                              currentTheme().colorScheme.primary);
        }
        break;
    default:
        break;
    }

    // The keyboard's place: the marked part of the current row.
    if (option.state & QStyle::State_HasFocus) {
        const QList<Part> rowParts = parts(row.kind);
        if (!rowParts.isEmpty()) {
            // Uses m_focusedPart when this row has that part, and otherwise the row's first part.
            const Part part = rowParts.contains(m_focusedPart) ? m_focusedPart : rowParts.first();
            // The kit's ring, as on every other control.
            paintFocusMark(*painter, QRectF(partRect(option.rect, index, part)).adjusted(-2, -2, 2, 2), 8);
        }
    }
    painter->restore();
}

void OrderHistoryRowDelegate::paintItem(QPainter &painter, const QRect &rect, const OrderHistoryItem &item,
                                        bool asRow, bool inCard, bool pressed) const
{
    Q_UNUSED(inCard);
    // Only rows show the selection; cards never do.
    const bool selected = asRow && item.selected;
    // Rows keep a leading strip as wide as the add button. Cards shift the row's area so its
    // padding lines up with the card's padding.
    const double leading = asRow ? kButtonHeight : 0;
    const QRect area =
        asRow ? rect : rect.adjusted(kCardPadding - DefaultActionRowPainter::kPaddingX, 0, 0, 0);
    // The whole body of a card takes the tap, beyond the row drawn in it.
    if (pressed && !asRow)
        DefaultActionRowPainter::paintPressed(painter, rect);
    // A card's press wash is drawn above over its whole body, so the row painter shows pressed
    // only for rows.
    DefaultActionRowPainter::paint(painter, area, selected, m_twoPane, pressed && asRow);
    const QRect column =
        DefaultActionRowPainter::contentRect(area, leading, kTrailing, m_twoPane).toAlignedRect();
    paintLines(painter, column, item, selected);
    // The returned-status icon is drawn in the trailing area whenever direction is not true.
    if (item.direction != true) {
        const QRect trailing =
            DefaultActionRowPainter::trailingRect(area, kTrailing, m_twoPane).toAlignedRect();
        // A 32 px icon centred in the trailing area.
        const QRect iconRect(trailing.center().x() - 16, trailing.center().y() - 16, 32, 32);
        const QPixmap pixmap = TintedSvgCache::pixmap(asset("direction_returned_status.svg"), iconRect.size(),
                                                      QColor(), painter.device()->devicePixelRatioF());
        painter.drawPixmap(iconRect, pixmap);
    }
}

void OrderHistoryRowDelegate::paintLines(QPainter &painter, const QRect &rect, const OrderHistoryItem &item,
                                         bool highlighted) const
{
    const QList<SimpleProductColumn::Line> lines =
        SimpleProductColumn::lines(simpleProduct(item), false, highlighted);
    int total = 0;
    for (const SimpleProductColumn::Line &line : lines)
        total += itemLineHeight(line) + kLineGap;
    // total includes a trailing gap, so kLineGap is added back before centring. A 64 px rect with
    // lines of 20 and 18 gives total 42 and an offset of (64-42+2)/2 = 12, which leaves 12 px
    // above and below the 40 px of lines.
    int y = rect.top() + std::max(0, (rect.height() - total + kLineGap) / 2);
    for (const SimpleProductColumn::Line &line : lines) {
        const int h = itemLineHeight(line);
        const QRect lineRect(rect.left(), y, rect.width(), h);
        // A labelled line puts its label at the left and its text at the right of the same rect.
        if (line.isLabelled()) {
            painter.setFont(line.labelStyle.font());
            painter.setPen(line.labelStyle.color);
            m_texts.draw(painter, lineRect, Qt::AlignLeft | Qt::AlignVCenter, line.label);
            painter.setFont(line.textStyle.font());
            painter.setPen(line.textStyle.color);
            m_texts.draw(painter, lineRect, Qt::AlignRight | Qt::AlignVCenter, line.text);
        } else {
            painter.setFont(line.textStyle.font());
            painter.setPen(line.textStyle.color);
            m_texts.draw(painter, lineRect, Qt::AlignLeft | Qt::AlignVCenter, line.text, true);
        }
        y += h + kLineGap;
    }
}

void OrderHistoryRowDelegate::paintOrder(QPainter &painter, const QRect &rect, const OrderHistoryOrder &order,
                                         bool card, bool expanded) const
{
    Q_UNUSED(expanded);
    const int inset = card ? kCardPadding : 0;
    const QColor primary = currentTheme().colorScheme.primary;
    const int top = rect.top() + (card ? 16 : 12);
    const OrderFirstLine line1 =
        orderFirstLine(order, rect.left() + inset, top, orderTextWidth(order, rect, card), card ? 24 : 22);
    // Starts 5 px past bottom(), a 4 px gap that matches the +4 in orderLines. The line spans the
    // full text width, which is wider than the title.
    const QRect line2(line1.title.left(), line1.title.bottom() + 5, orderTextWidth(order, rect, card), 20);

    painter.setFont(orderTitleFont());
    painter.setPen(primary);
    painter.drawText(line1.title, Qt::AlignLeft | Qt::AlignVCenter, line1.titleText);

    if (!line1.numberLines.isEmpty()) {
        const TextStyle numberStyle = orderNumberStyle();
        const QFont numberFont = numberStyle.font();
        const int lineHeight = QFontMetrics(numberFont).height();
        painter.setFont(numberFont);
        painter.setPen(numberStyle.color);
        // Centres the stacked number lines within the numbers rect, whose height may be
        // baseHeight.
        int y = line1.numbers.top() + (line1.numbers.height() - lineHeight * line1.numberLines.size()) / 2;
        for (const QString &text : line1.numberLines) {
            painter.drawText(QRect(line1.numbers.left(), y, line1.numbers.width(), lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            y += lineHeight;
        }
    }

    const TextStyle detail = currentTheme().textTheme.bodyMedium;
    painter.setFont(detail.font());
    painter.setPen(detail.color);
    // The date goes left and the item count goes right. A missing date draws an empty string.
    m_texts.draw(painter, line2, Qt::AlignLeft | Qt::AlignVCenter, order.orderDate.value_or(QString()));
    m_texts.draw(painter, line2, Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(order.items.size()) + QLatin1Char(' ')
                     + S::order_history_list_header_cylinder());
}

void OrderHistoryRowDelegate::paintButton(QPainter &painter, const QRect &rect, const QString &icon,
                                          const QString &label, const QColor &color) const
{
    // partRect returns an empty rect for missing parts or rows, so nothing is drawn for them.
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(rect), 8, 8);
    const QColor onColor(Qt::white);
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (label.isEmpty()) {
        const QRect iconRect(rect.center().x() - kIconSize / 2, rect.center().y() - kIconSize / 2, kIconSize,
                             kIconSize);
        painter.drawPixmap(iconRect, TintedSvgCache::pixmap(icon, iconRect.size(), onColor, ratio));
    } else {
        // The label starts 9 px past the icon's right(), which is 44 px from the left edge. This
        // matches rowButtonWidth's 16+20+8, so a measured label fits.
        const QRect iconRect(rect.left() + 16, rect.center().y() - kIconSize / 2, kIconSize, kIconSize);
        painter.drawPixmap(iconRect, TintedSvgCache::pixmap(icon, iconRect.size(), onColor, ratio));
        painter.setFont(buttonFont());
        painter.setPen(onColor);
        m_texts.draw(
            painter,
            QRect(iconRect.right() + 9, rect.top(), rect.right() - iconRect.right() - 9, rect.height()),
            Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    painter.restore();
}

} // namespace kestrio
