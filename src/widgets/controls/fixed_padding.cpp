/*
 * Wraps one child in a vertical layout with no spacing, whose margins are the padding. marginsFor
 * resolves each amount to a sized amount from fixedPaddingAmount or a plain number, then converts
 * each side with kit::px.
 */
#include "widgets/controls/fixed_padding.h"

#include "widgets/controls/kit_style.h"

#include <QVBoxLayout>

namespace kestrio {

namespace {

double amount(std::optional<FixedPaddingSize> size, std::optional<double> number)
{
    if (size) {
        return fixedPaddingAmount(*size);
    }
    // Neither a size nor a number gives 16.
    return number.value_or(16);
}

} // namespace

FixedPadding::FixedPadding(QWidget *child, const Params &params, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(marginsFor(params));
    if (child) {
        layout->addWidget(child);
    }
}

QMargins FixedPadding::marginsFor(const Params &params)
{
    const double vertical = amount(params.verticalSize, params.vertical);
    const double horizontal = amount(params.horizontalSize, params.horizontal);
    // QMargins takes left, top, right, bottom. Right and bottom are always the horizontal and
    // vertical amounts, e.g. {.horizontal = 8, .left = 0} gives 0, 16, 8, 16 before px.
    return {kit::px(params.left.value_or(horizontal)), kit::px(params.top.value_or(vertical)),
            kit::px(horizontal), kit::px(vertical)};
}

FixedPadding *FixedPadding::all(QWidget *child, FixedPaddingSize size, QWidget *parent)
{
    return new FixedPadding(child, {.verticalSize = size, .horizontalSize = size}, parent);
}

} // namespace kestrio
