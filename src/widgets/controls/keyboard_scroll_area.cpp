#include "widgets/controls/keyboard_scroll_area.h"

#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/focus_mark_overlay.h"

#include <QEvent>

namespace kestrio {

KeyboardScrollArea::KeyboardScrollArea(QWidget *parent)
    : QScrollArea(parent)
    , m_mark(new FocusMarkOverlay(this, 8))
{
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleFactory();
}

bool KeyboardScrollArea::event(QEvent *e)
{
    const bool handled = QScrollArea::event(e);
    switch (e->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
        // The style sheet sets the policy of every scroll area as it polishes one.
        setFocusPolicy(Qt::StrongFocus);
        break;
    default:
        break;
    }
    return handled;
}

} // namespace kestrio
