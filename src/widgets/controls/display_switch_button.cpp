/*
 * The card/list switch: the card half sits on the left with the card-view glyph and the list half
 * on the right, and `cardView` decides which starts on. setCardView maps true to the left side,
 * which isCardView reads back. Presses go to the one handler, and the background comes from the
 * theme extras, else the surface colour.
 */
#include "widgets/controls/display_switch_button.h"

#include "l10n/s.h"
#include "widgets/controls/display_switch_button_single.h"
#include "widgets/controls/kit_style.h"

namespace kestrio {

DisplaySwitchButton::DisplaySwitchButton(bool cardView, std::function<void()> onPressed, QWidget *parent)
    : SegmentedSwitch(8, QMargins(4, 4, 4, 4), parent)
    , m_card(new DisplaySwitchButtonSingle(cardView, KitIcon::glyph(kit::kIconCardView),
                                           S::display_switch_card_view(), true, this))
    , m_list(new DisplaySwitchButtonSingle(!cardView, KitIcon::glyph(kit::kIconListView),
                                           S::display_switch_list_view(), false, this))
{
    // Moved in, so the caller's handler is not copied.
    setOnPressed(std::move(onPressed));
    setSegments(m_card, m_list);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DisplaySwitchButton::setCardView(bool cardView)
{
    showSide(cardView ? SwitchButtonActiveSide::left : SwitchButtonActiveSide::right);
}

QColor DisplaySwitchButton::backgroundColor() const
{
    const Theme &t = currentTheme();
    return t.extras ? t.extras->lightButtonBackgroundColor : t.colorScheme.surface;
}

} // namespace kestrio
