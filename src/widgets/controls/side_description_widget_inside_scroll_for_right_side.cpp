/*
 * Wraps a side description in a frameless scroll area that scrolls only vertically. The
 * description sits inside page padding with no left side. Neither the padding nor the viewport
 * fills its background, so whatever lies behind the area shows through. The pane's accessible name
 * is the feature's title.
 */
#include "widgets/controls/side_description_widget_inside_scroll_for_right_side.h"

#include "widgets/controls/page_padding.h"
#include "widgets/controls/side_description_widget.h"
#include "widgets/foundation/accessibility/accessible_role.h"

namespace kestrio {

SideDescriptionWidgetInsideScrollForRightSide::SideDescriptionWidgetInsideScrollForRightSide(
    SideDescriptionType type, QWidget *parent)
    : QScrollArea(parent)
    , m_description(new SideDescriptionWidget(type))
{
    // Named for a screen reader, which would else meet a nameless client area.
    setAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(SideDescriptionWidget::titleFor(type));
    setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the viewport's width, and with the horizontal bar off, only a
    // description taller than the area scrolls.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *padding = new PagePadding(m_description, {.noLeft = true});
    padding->setAutoFillBackground(false);
    setWidget(padding);
    viewport()->setAutoFillBackground(false);
}

} // namespace kestrio
