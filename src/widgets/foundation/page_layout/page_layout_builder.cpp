/*
 * Places a main widget and an optional side widget inside the builder, using the geometry held by
 * the `LayoutData` found from the parent widget. `watchLayoutData` looks that holder up again on
 * parent change and on show, and connects its `dataChanged` to `relayout`. `relayout` also runs on
 * every resize. Without geometry, the main widget fills the builder and the side widget is hidden.
 * `hideSide` moves the keyboard out of the side column before hiding it.
 */
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/page_layout/layout_data.h"
#include "widgets/foundation/tab_controls.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace kestrio {

// The holder lookup runs here and again on ParentChange and Show, because a builder made before it
// sits under its page finds no holder yet.
PageLayoutBuilder::PageLayoutBuilder(QWidget *mainChild, QWidget *sideChild, QWidget *parent)
    : QWidget(parent)
    , m_main(mainChild)
    , m_side(sideChild)
{
    Q_ASSERT(mainChild != nullptr);
    m_main->setParent(this);
    if (m_side) {
        m_side->setParent(this);
    }
    watchLayoutData();
}

void PageLayoutBuilder::setSideFocusReturn(QWidget *target)
{
    m_sideFocusReturn = target;
}

QSize PageLayoutBuilder::sizeHint() const
{
    return m_main ? m_main->sizeHint() : QWidget::sizeHint();
}

QSize PageLayoutBuilder::minimumSizeHint() const
{
    // A zero minimum lets a parent layout narrow the builder freely. The children are placed by
    // `setGeometry`, not by a layout.
    return QSize(0, 0);
}

bool PageLayoutBuilder::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchLayoutData();
        break;
    case QEvent::Resize:
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void PageLayoutBuilder::watchLayoutData()
{
    LayoutData *holder = LayoutData::find(parentWidget());
    // Reconnects only when the holder differs. Disconnecting the old one stops a holder the
    // builder has left from still driving `relayout`.
    if (holder != m_data) {
        if (m_data) {
            disconnect(m_data, nullptr, this, nullptr);
        }
        m_data = holder;
        if (holder) {
            connect(holder, &LayoutData::dataChanged, this, &PageLayoutBuilder::relayout);
        }
    }
    relayout();
}

void PageLayoutBuilder::relayout()
{
    if (!m_main) {
        return;
    }
    // `m_data` is a `QPointer`, so a destroyed holder reads as null and takes the no-geometry
    // branch.
    const auto current = m_data ? m_data->data() : std::nullopt;
    if (!current) {
        m_main->setGeometry(rect());
        m_main->show();
        hideSide();
        return;
    }
    // A builder narrower than the page (inside a padding) keeps its content within itself.
    const int total = std::min(static_cast<int>(std::round(current->totalWidth)), width());
    // Example: a capped content box of 1000 in a 1200-wide builder starts at x = 100. Uncapped, it
    // starts at 0.
    const int x = current->widthCapped ? (width() - total) / 2 : 0;
    const int h = height();
    const bool twoColumns = current->sideColumnShown && m_side;
    if (twoColumns) {
        // Clamped to `total` so the side width `total - mainWidth` is never negative. Example:
        // total 900, main 600 puts the side at x + 600, 300 wide.
        const int mainWidth = std::min(static_cast<int>(std::round(current->mainColumnWidth)), total);
        m_main->setGeometry(x, 0, mainWidth, h);
        m_side->setGeometry(x + mainWidth, 0, total - mainWidth, h);
        m_side->show();
        m_main->show();
    } else {
        m_main->setGeometry(x, 0, total, h);
        // Shown before the side column goes: the keyboard may have to move into it.
        m_main->show();
        hideSide();
    }
}

void PageLayoutBuilder::hideSide()
{
    if (!m_side)
        return;
    QWidget *focus = window()->focusWidget();
    // The column itself counts: it may hold the keys while it refills.
    if (focus && (focus == m_side || m_side->isAncestorOf(focus))) {
        if (QWidget *next = sideFocusReturn())
            giveFocusInView(next);
        else
            focus->clearFocus();
    }
    m_side->hide();
}

QWidget *PageLayoutBuilder::sideFocusReturn() const
{
    // When `target` yields no control, the main column's first Tab control is used.
    if (QWidget *target = firstTabControlIn(m_sideFocusReturn))
        return target;
    return firstTabControlIn(m_main);
}

} // namespace kestrio
