/*
 * Tracks whether the window that holds this widget is wide or small, and emits variantChanged when
 * that flips. It filters its top-level window's resize events, reattaching the filter whenever it
 * is shown or reparented; when it is itself the window, it reacts to its own resize. Descendants
 * read the variant through of, which finds the nearest LayoutState above them.
 */
#include "widgets/foundation/layout_state.h"

#include "widgets/foundation/ancestor_lookup.h"

#include <QEvent>
#include <cmath>

namespace kestrio {

QString toString(LayoutVariant variant)
{
    return variant == LayoutVariant::wide ? QStringLiteral("LayoutVariant.wide")
                                          : QStringLiteral("LayoutVariant.small");
}

LayoutState::LayoutState(QWidget *parent)
    : SingleChildHost(parent)
{
    watchWindow();
}

LayoutVariant LayoutState::variant() const
{
    return variantForWidth(window()->width());
}

LayoutVariant LayoutState::variantForWidth(std::optional<double> windowWidth)
{
    // A missing or NaN width counts as small, as does any width below kWideFromWidth; a width
    // equal to it is wide.
    if (!windowWidth || std::isnan(*windowWidth) || *windowWidth < kWideFromWidth) {
        return LayoutVariant::small;
    }
    return LayoutVariant::wide;
}

LayoutState *LayoutState::find(const QWidget *w)
{
    return findAncestor<LayoutState>(w);
}

LayoutVariant LayoutState::of(const QWidget *w)
{
    const LayoutState *state = find(w);
    Q_ASSERT_X(state != nullptr, "LayoutState::of", "no LayoutState above this widget");
    // In a release build, a widget with no LayoutState above it gets small.
    return state ? state->variant() : LayoutVariant::small;
}

bool LayoutState::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchWindow();
        break;
    case QEvent::Resize:
        if (isWindow()) {
            recompute();
        }
        break;
    default:
        break;
    }
    return SingleChildHost::event(e);
}

bool LayoutState::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_window && e->type() == QEvent::Resize) {
        recompute();
    }
    return SingleChildHost::eventFilter(watched, e);
}

void LayoutState::watchWindow()
{
    QWidget *win = window();
    if (win != m_window) {
        // It never filters itself, since its own resizes arrive through event.
        if (m_window && m_window != this) {
            m_window->removeEventFilter(this);
        }
        m_window = win;
        if (win != this) {
            win->installEventFilter(this);
        }
    }
    // The variant is recomputed even when the window is unchanged, so that it follows the window's
    // size at this moment.
    recompute();
}

void LayoutState::recompute()
{
    const LayoutVariant next = variant();
    if (next != m_variant) {
        m_variant = next;
        Q_EMIT variantChanged(next);
    }
}

} // namespace kestrio
