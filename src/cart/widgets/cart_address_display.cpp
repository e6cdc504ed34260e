/*
 * Builds an address widget from two texts: a bold plain-text title from the ship-to value over a
 * wrapped body of street and city lines, stacked with no margin or spacing. The address drop-down
 * reuses the static text builders.
 */
#include "cart/widgets/cart_address_display.h"

#include "widgets/controls/wrapped_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestrio {

QString CartAddressDisplay::titleText(const CartAddress &address)
{
    return address.shipTo.value_or(QString());
}

QString CartAddressDisplay::bodyText(const CartAddress &address)
{
    // Each missing part becomes empty, but the separators stay: with only the city "Ulm" set, the
    // body is " \n Ulm".
    return address.street.value_or(QString()) + u' ' + address.houseNumber.value_or(QString()) + u'\n'
           + address.postCode.value_or(QString()) + u' ' + address.city.value_or(QString());
}

CartAddressDisplay::CartAddressDisplay(const CartAddress &address, QWidget *parent)
    : QWidget(parent)
{
    auto *title = new QLabel(titleText(address), this);
    title->setObjectName(QStringLiteral("cartAddressTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *body = new WrappedLabel(bodyText(address), this);
    body->setObjectName(QStringLiteral("cartAddressBody"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(body);
}

} // namespace kestrio
