#include "cart/widgets/cart_address_drop_down.h"

#include "cart/widgets/cart_address_display.h"
#include "cart/widgets/cart_address_item_delegate.h"
#include "widgets/foundation/focus_mark.h"

#include <QAbstractItemView>
#include <QStylePainter>

namespace kestrio {

CartAddressDropDown::CartAddressDropDown(const QList<CartAddress> &addresses,
                                         const std::optional<CartAddress> &selected,
                                         std::function<void(const CartAddress &)> onChosen, QWidget *parent)
    : DropDown(parent)
{
    setItemDelegate(new CartAddressItemDelegate(this));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    int current = -1;
    for (int i = 0; i < addresses.size(); ++i) {
        const CartAddress &a = addresses.at(i);
        const QString title = CartAddressDisplay::titleText(a);
        const QString body = CartAddressDisplay::bodyText(a);
        // The whole text stays the item's text: typing its first characters finds it.
        addItem(title + u'\n' + body);
        setItemData(i, title, CartAddressItemDelegate::TitleRole);
        setItemData(i, body, CartAddressItemDelegate::BodyRole);
        setItemData(
            i, QString(title + QStringLiteral(", ") + QString(body).replace(u'\n', QStringLiteral(", "))),
            Qt::AccessibleTextRole);
        if (selected && *selected == a)
            current = i;
    }
    setCurrentIndex(current);
    connect(this, &QComboBox::activated, this, [onChosen = std::move(onChosen), addresses](int i) {
        if (onChosen && i >= 0 && i < addresses.size())
            onChosen(addresses.at(i));
    });
}

int CartAddressDropDown::valueHeight() const
{
    int height = 0;
    for (int i = 0; i < count(); ++i)
        height = std::max(height, CartAddressItemDelegate::addressSize(
                                      itemData(i, CartAddressItemDelegate::TitleRole).toString(),
                                      itemData(i, CartAddressItemDelegate::BodyRole).toString(), font())
                                      .height());
    return height;
}

QSize CartAddressDropDown::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setHeight(std::max(size.height(), valueHeight() + 8));
    return size;
}

QSize CartAddressDropDown::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setHeight(std::max(size.height(), valueHeight() + 8));
    // The combo box asks for its whole hint text ("Bitte wählen Sie eine
    // Lieferadresse"), which would widen a narrow side column; the hint is
    // cut instead, like the addresses.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(QString(minimumContentsLength(), u'x')), size.height());
    size.setWidth(
        std::min(size.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width()));
    return size;
}

void CartAddressDropDown::showPopup()
{
    DropDown::showPopup();
    // The combo box widens its list to an item's text on one line, and an item's text is
    // the whole address: the list would reach past the side column and the window. It is
    // as wide as the drop-down, whose addresses are drawn line by line.
    QWidget *popup = view()->window();
    if (popup == this->window() || popup->width() <= width())
        return;
    QRect geometry = popup->geometry();
    geometry.setWidth(width());
    geometry.moveLeft(mapToGlobal(QPoint(0, 0)).x());
    popup->setGeometry(geometry);
}

void CartAddressDropDown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool chosen = currentIndex() >= 0;
    if (chosen)
        option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (chosen) {
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        CartAddressItemDelegate::paintAddress(
            &painter, field, itemData(currentIndex(), CartAddressItemDelegate::TitleRole).toString(),
            itemData(currentIndex(), CartAddressItemDelegate::BodyRole).toString(), font(),
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    } else {
        // The hint while no address is chosen.
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(placeholderText(), Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusMark(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
    }
}

} // namespace kestrio
