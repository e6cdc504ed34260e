/*
 * Shared behaviour of the selectable cells. The constructor turns on hover tracking, the
 * pointing-hand cursor and strong focus, fixes the height, sets the check-box role and name, and
 * routes clicked to requestOpposite. A tap never changes the flag itself. It only reports the
 * opposite value, and the flag changes when the owner calls setSelected, which repaints and tells
 * a screen reader. Subclasses call paintHoverAndInner first in their paint.
 */
#include "widgets/controls/selection_widget_base.h"

#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/accessibility/tell_reader.h"
#include "widgets/foundation/focus_mark.h"

#include <QPainter>

namespace kestrio {

SelectionWidgetBase::SelectionWidgetBase(const QString &text, bool selected,
                                         std::function<void(bool)> onChanged, const QFont &textFont,
                                         const QColor &textColor, QSizePolicy::Policy horizontal,
                                         QWidget *parent)
    : TapButton(parent)
    , m_selected(selected)
    , m_onChanged(std::move(onChanged))
    , m_font(textFont)
    , m_color(textColor)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(horizontal, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::CheckBox);
    setAccessibleName(text);
    connect(this, &QAbstractButton::clicked, this, &SelectionWidgetBase::requestOpposite);
}

void SelectionWidgetBase::setSelected(bool selected)
{
    // Setting the same value neither repaints nor announces anything.
    if (selected != m_selected) {
        m_selected = selected;
        update();
        // A screen reader says the new state of the box the user just toggled.
        QAccessible::State changed;
        // Only the checked part of the state is marked as changed.
        changed.checked = true;
        TellReader::stateChanged(this, changed);
    }
}

QRectF SelectionWidgetBase::paintHoverAndInner(QPainter &painter) const
{
    if (underMouse()) {
        QColor hover = m_color;
        // The hover wash is the text colour at an alpha of 0.04.
        hover.setAlphaF(0.04);
        painter.fillRect(rect(), hover);
    }
    if (hasFocus()) {
        paintFocusMark(painter, QRectF(rect()), 4);
    }
    // The padded inner area: a 200x40 widget gives (8,4,184,32).
    return QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
}

void SelectionWidgetBase::requestOpposite()
{
    // Without a handler a tap does nothing.
    if (auto handler = m_onChanged) {
        handler(!m_selected);
    }
}

} // namespace kestrio
