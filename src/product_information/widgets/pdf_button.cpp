/*
 * Builds the product card's document button as a small icon button, coloured from the theme and
 * greyed when no action is given.
 */
#include "product_information/widgets/pdf_button.h"

#include "theme/apply_theme.h"
#include "widgets/controls/kit_style.h"

namespace kestrio {

namespace {

QColor foregroundFor(bool enabled)
{
    return enabled ? currentTheme().primaryColor : QColor::fromRgba(0x61000000);
}

} // namespace

PdfButton::PdfButton(const QString &label, std::function<void()> onPressed, QWidget *parent)
    : SmallIconButton(label, onPressed, kit::extras().bandBackgroundColor, foregroundFor(bool(onPressed)),
                      parent)
{
    setAccessibleName(label);
}

} // namespace kestrio
