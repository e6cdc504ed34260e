/*
 * Makes an empty widget of fixed size. sizeFor resolves each side through fixedSpaceAmount or a
 * plain number and converts it with kit::px; the fixed size and fixed policy keep layouts from
 * stretching or shrinking it.
 */
#include "widgets/controls/fixed_space.h"

#include "widgets/controls/kit_style.h"

namespace kestrio {

namespace {

double side(std::optional<FixedSpaceSize> size, std::optional<double> number)
{
    if (size) {
        return fixedSpaceAmount(*size);
    }
    // An unset side is 16.
    return number.value_or(16);
}

} // namespace

FixedSpace::FixedSpace(const Params &params, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeFor(params));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize FixedSpace::sizeFor(const Params &params)
{
    return {kit::px(side(params.widthSize, params.width)), kit::px(side(params.heightSize, params.height))};
}

FixedSpace *FixedSpace::vertical(FixedSpaceSize size, QWidget *parent)
{
    // The width is set to 0 explicitly, or the unset side would default to 16.
    return new FixedSpace({.width = 0, .heightSize = size}, parent);
}

FixedSpace *FixedSpace::horizontal(FixedSpaceSize size, QWidget *parent)
{
    return new FixedSpace({.height = 0, .widthSize = size}, parent);
}

} // namespace kestrio
