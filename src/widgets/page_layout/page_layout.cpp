/*
 * Hosts a page and sets its layout data from its own width and the variant of the LayoutState
 * found above it. It recomputes on resize, on show or reparenting, and when that state's variant
 * changes.
 */
#include "widgets/page_layout/page_layout.h"

#include "app/widgets/layout_state.h"
#include "theme/apply_theme.h"
#include "widgets/page_layout/page_layout_params.h"

#include <QEvent>

namespace kestrio {

PageLayout::PageLayout(QWidget *child, QWidget *parent)
    : LayoutData(parent)
{
    if (child) {
        setContent(child);
    }
    watchLayoutState();
}

bool PageLayout::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchLayoutState();
        break;
    case QEvent::Resize:
        recompute();
        break;
    default:
        break;
    }
    return LayoutData::event(e);
}

void PageLayout::watchLayoutState()
{
    LayoutState *state = LayoutState::find(parentWidget());
    // The old state is disconnected so that only the current one triggers recompute.
    if (state != m_state) {
        if (m_state) {
            disconnect(m_state, nullptr, this, nullptr);
        }
        m_state = state;
        if (state) {
            connect(state, &LayoutState::variantChanged, this, &PageLayout::recompute);
        }
    }
    // Runs even when the state is unchanged, so a show or reparent always refreshes the data.
    recompute();
}

void PageLayout::recompute()
{
    // A page not (yet) placed under a LayoutState is laid out as narrow.
    const LayoutVariant variant = m_state ? m_state->variant() : LayoutVariant::small;
    setData(PageLayoutParams::fromExtras(currentTheme().extras).compute(width(), variant));
}

} // namespace kestrio
