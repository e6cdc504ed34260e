/*
 * Lists the widgets in a scope that Tab stops on, by walking the focus chain once round from the
 * scope and keeping those inside it that qualify; the first-control lookup takes the head of that
 * list.
 */
#include "widgets/foundation/tab_controls.h"

#include <QWidget>

namespace kestrio {

namespace {

bool takesTabFocus(const QWidget *w, const QWidget *scope)
{
    return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr
           && w->isVisibleTo(scope);
}

} // namespace

QList<QWidget *> tabControlsIn(QWidget *scope)
{
    QList<QWidget *> controls;
    if (scope == nullptr) {
        return controls;
    }
    if (takesTabFocus(scope, scope)) {
        controls.append(scope);
    }
    // The focus chain is a ring: the walk ends on returning to the scope, or at a null link.
    for (QWidget *w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain()) {
        if (scope->isAncestorOf(w) && takesTabFocus(w, scope)) {
            controls.append(w);
        }
    }
    return controls;
}

QWidget *firstTabControlIn(QWidget *scope)
{
    // value(0) gives nullptr when the list is empty.
    return tabControlsIn(scope).value(0);
}

} // namespace kestrio
