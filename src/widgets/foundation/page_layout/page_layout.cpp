/*
 * Recomputes the page geometry from the widget's width and the window's layout variant, on each
 * resize and each variant report.
 */
#include "widgets/foundation/page_layout/page_layout.h"

#include "theme/apply_theme.h"
#include "widgets/foundation/page_layout/page_layout_params.h"

#include <QEvent>

namespace kestrio {

PageLayout::PageLayout(QWidget *child, QWidget *parent)
    : LayoutData(parent)
{
    if (child) {
        setContent(child);
    }
    m_layoutWatch.watch();
}

bool PageLayout::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        // A new parent or a show may put the page under another LayoutState; watch() re-finds it
        // and its handler recomputes.
        m_layoutWatch.watch();
        break;
    case QEvent::Resize:
        recompute();
        break;
    default:
        break;
    }
    return LayoutData::event(e);
}

void PageLayout::recompute()
{
    // A page not (yet) placed under a LayoutState is laid out as narrow.
    setData(PageLayoutParams::fromExtras(currentTheme().extras).compute(width(), m_layoutWatch.variant()));
}

} // namespace kestrio
