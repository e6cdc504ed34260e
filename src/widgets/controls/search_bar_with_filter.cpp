/*
 * Lays out a search field and a filter button in one row with no outer margins. The field takes
 * all spare width (stretch 1), then comes a fixed 16-pixel gap, then the button at 40 pixels high
 * and no wider than its content. The filter callback is moved into the button's pressed handler;
 * the widget keeps no state beyond the two child pointers.
 */
#include "widgets/controls/search_bar_with_filter.h"

#include "l10n/s.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/kit_style.h"

#include <QHBoxLayout>

namespace kestrio {

namespace {
constexpr int kFilterHeight = 40;
constexpr int kFilterGap = 16;
} // namespace

SearchBarWithFilter::SearchBarWithFilter(std::function<void()> onFilter, QWidget *parent)
    : QWidget(parent)
{
    const Theme &t = currentTheme();
    // The search hint doubles as the placeholder text, and the search glyph is shown before it at
    // a font size of 18.
    m_field = new InputField({.hint = S::search_hint(),
                              .obscure = false,
                              .prefixIcon = KitIcon::glyph(kit::kIconSearch),
                              .fontSize = 18},
                             this);
    // Named as the search field it is, in the words its hint shows.
    m_field->setAccessibleName(S::search_hint());
    m_filter = new DefaultOutlinedButton({.backgroundColor = kit::extras().lightButtonBackgroundColor,
                                          .foregroundColor = t.colorScheme.primary,
                                          .onPressed = std::move(onFilter),
                                          .fontSize = t.textTheme.labelLarge.pixelSize,
                                          .label = S::filter_button(),
                                          .icon = KitIcon::glyph(kit::kIconFilter),
                                          .iconSize = 24},
                                         this);
    m_filter->setFixedHeight(kFilterHeight);
    // A Maximum horizontal policy keeps the button at its hint width, leaving the rest of the row
    // to the field.
    m_filter->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_field, 1, Qt::AlignVCenter);
    // The gap is added as fixed spacing because the row's own spacing is 0.
    row->addSpacing(kFilterGap);
    row->addWidget(m_filter, 0, Qt::AlignVCenter);
}

} // namespace kestrio
