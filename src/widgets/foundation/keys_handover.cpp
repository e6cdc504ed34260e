/*
 * Moves the keyboard focus off a widget that is going away: to no control, to the next tab
 * control, or to the matching control of a widget replacing it. Each function first calls areIn,
 * which reads the window's focus widget rather than the application's, so a widget in an inactive
 * window counts too. Focus is given with giveFocusInView; when the keys land on no control,
 * TellReader is told that the window holds them.
 */
#include "widgets/foundation/keys_handover.h"

#include "widgets/foundation/accessibility/tell_reader.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/tab_controls.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace kestrio {

namespace {

bool isInside(const QWidget *widget, const QWidget *scope)
{
    return widget == scope || scope->isAncestorOf(widget);
}

} // namespace

bool KeysHandover::areIn(const QWidget *widget)
{
    if (widget == nullptr)
        return false;
    const QWidget *focus = widget->window()->focusWidget();
    return focus != nullptr && isInside(focus, widget);
}

void KeysHandover::park(QWidget *leaving)
{
    if (!areIn(leaving))
        return;
    QWidget *window = leaving->window();
    // A top-level widget has no window above it to hold the keys, so nothing is cleared.
    if (window == leaving)
        return;
    // The application's focus widget and the window's own record can differ, for example when the
    // window is inactive; each one inside leaving is cleared.
    for (QWidget *focus : {QApplication::focusWidget(), window->focusWidget()}) {
        if (focus && isInside(focus, leaving))
            focus->clearFocus();
    }
    // Qt told the reader of the control it cleared, as if that had the keys: the window
    // that holds them now says it does (WindowAccessible), and the reader moves to it.
    if (window->isActiveWindow() && window->focusWidget() == nullptr)
        TellReader::keysOn(window);
}

void KeysHandover::passOn(QWidget *leaving)
{
    if (!areIn(leaving))
        return;
    QWidget *focus = leaving->window()->focusWidget();
    // Walks the focus chain once, stopping when it returns to focus; the first control outside
    // leaving that Tab could reach takes the keys.
    for (QWidget *next = focus->nextInFocusChain(); next && next != focus; next = next->nextInFocusChain()) {
        if (!isInside(next, leaving) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible()
            && next->isEnabled() && next->focusProxy() == nullptr) {
            giveFocusInView(next, Qt::TabFocusReason);
            // If the focus has left, the handover is done; if it stayed inside leaving, park
            // clears it below.
            if (!areIn(leaving))
                return;
            break;
        }
    }
    park(leaving);
}

bool KeysHandover::handTo(QWidget *leaving, QWidget *arriving)
{
    if (!areIn(leaving) || arriving == nullptr)
        return false;
    const QWidget *focus = leaving->window()->focusWidget();
    const QList<QWidget *> before = tabControlsIn(leaving);
    qsizetype place = 0;
    // The last tab control containing the focus gives the place, or 0 if none does. For example,
    // focus in the third of four controls gives place 2; an arriving widget with two controls gets
    // index 1.
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (isInside(focus, before.at(i)))
            place = i;
    }
    const QList<QWidget *> after = tabControlsIn(arriving);
    if (after.isEmpty())
        return false;
    // Only a widget that is hidden without an explicit hide() is shown here.
    if (arriving->isHidden() && !arriving->testAttribute(Qt::WA_WState_ExplicitShowHide)
        && arriving->parentWidget() && arriving->parentWidget()->isVisible())
        arriving->show();
    QWidget *standIn = after.at(std::min(place, after.size() - 1));
    giveFocusInView(standIn);
    // The result reports whether the focus actually landed in arriving.
    return areIn(arriving);
}

} // namespace kestrio
