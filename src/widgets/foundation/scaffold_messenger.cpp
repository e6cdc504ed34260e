/*
 * Hosts one content widget and shows one `SnackBarView` over it at a time. The bar is tracked in a
 * `QPointer`. `showSnackBar` dismisses the previous bar, makes the new one, and watches it for
 * `LayoutRequest` until it reports closed. `place` asks the bar where it goes for the host size.
 * It runs on show, on host resize and whenever the bar's layout asks.
 */
#include "widgets/foundation/scaffold_messenger.h"

#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QEvent>

namespace kestrio {

ScaffoldMessenger::ScaffoldMessenger(QWidget *parent)
    : SingleChildHost(parent)
{
}

SnackBarView *ScaffoldMessenger::showSnackBar(const SnackBar &snackBar)
{
    if (m_current) {
        // The replaced bar closes with the remove reason before the new one appears.
        m_current->dismiss(SnackBarClosedReason::remove);
    }
    auto *bar = new SnackBarView(snackBar, this);
    m_current = bar;
    bar->installEventFilter(this);
    // A closed bar is on its way out: stop watching it before it is destroyed.
    connect(bar, &SnackBarView::closed, this, [this, bar] { bar->removeEventFilter(this); });
    place();
    // Raised above the content widget, which the host keeps lowered.
    bar->raise();
    bar->show();
    return bar;
}

void ScaffoldMessenger::hideCurrentSnackBar()
{
    if (m_current) {
        m_current->dismiss(SnackBarClosedReason::hide);
    }
}

SnackBarView *ScaffoldMessenger::currentSnackBar() const
{
    // A closed bar still alive until its deferred deletion is not reported.
    return m_current && !m_current->isClosed() ? m_current.data() : nullptr;
}

ScaffoldMessenger *ScaffoldMessenger::of(const QWidget *w)
{
    return findAncestor<ScaffoldMessenger>(w);
}

void ScaffoldMessenger::resizeEvent(QResizeEvent *e)
{
    SingleChildHost::resizeEvent(e);
    place();
}

bool ScaffoldMessenger::eventFilter(QObject *watched, QEvent *e)
{
    // The bar's content may change its size (a longer text).
    if (e->type() == QEvent::LayoutRequest && watched == m_current) {
        place();
    }
    return SingleChildHost::eventFilter(watched, e);
}

void ScaffoldMessenger::place()
{
    if (m_current) {
        m_current->setGeometry(m_current->placement(size()));
    }
}

} // namespace kestrio
