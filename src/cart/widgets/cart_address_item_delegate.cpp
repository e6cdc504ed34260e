/*
 * Lays out an address as lines: the title in bold, then each body line in the base font. Size and
 * painting walk the same lines, so an item is as wide as its widest line and as tall as its line
 * heights added up, with kMargin on every side. paint draws the view's item background without its
 * text and then the address on top; the closed drop-down paints the same way.
 */
#include "cart/widgets/cart_address_item_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace kestrio {

QList<CartAddressItemDelegate::Line> CartAddressItemDelegate::lines(const QString &title, const QString &body,
                                                                    const QFont &base)
{
    QFont bold = base;
    bold.setBold(true);
    QList<Line> out{{title, bold}};
    // split keeps empty parts, so an empty body still yields one empty line and the item is two
    // lines tall.
    for (const QString &part : body.split(u'\n'))
        out.append({part, base});
    return out;
}

QSize CartAddressItemDelegate::addressSize(const QString &title, const QString &body, const QFont &base)
{
    qreal width = 0;
    int height = 0;
    for (const Line &line : lines(title, body, base)) {
        // In fractions, rounded up: the whole-pixel advance is rounded to the nearest
        // pixel, and a line drawn in a width rounded down would lose its last letter.
        width = std::max(width, QFontMetricsF(line.font).horizontalAdvance(line.text));
        height += QFontMetrics(line.font).height();
    }
    // With a widest line of 120.3 px and three lines of 17 px, the size is 121 + 8 by 51 + 8, that
    // is 129 by 59.
    return {static_cast<int>(std::ceil(width)) + 2 * kMargin, height + 2 * kMargin};
}

void CartAddressItemDelegate::paintAddress(QPainter *painter, const QRect &rect, const QString &title,
                                           const QString &body, const QFont &base, const QColor &color)
{
    painter->save();
    painter->setPen(color);
    QRect line = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    for (const Line &part : lines(title, body, base)) {
        const QFontMetrics metrics(part.font);
        painter->setFont(part.font);
        // Outside text: drawn as it is, cut where the item ends.
        painter->drawText(QRect(line.left(), line.top(), line.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(part.text, Qt::ElideRight, line.width()));
        // The next line starts one line height lower, the same sum addressSize reports.
        line.setTop(line.top() + metrics.height());
    }
    painter->restore();
}

void CartAddressItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is cleared so the style draws only background and selection, not the one-line item
    // text under the address.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QColor color = (opt.state & QStyle::State_Selected) ? opt.palette.color(QPalette::HighlightedText)
                                                              : opt.palette.color(QPalette::Text);
    paintAddress(painter, opt.rect, index.data(TitleRole).toString(), index.data(BodyRole).toString(),
                 opt.font, color);
}

QSize CartAddressItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return addressSize(index.data(TitleRole).toString(), index.data(BodyRole).toString(), option.font);
}

} // namespace kestrio
