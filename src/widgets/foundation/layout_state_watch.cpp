/*
 * Ties a widget's handler to the nearest LayoutState above it: watch() re-finds that state, moves
 * the variantChanged connection onto it, and hands the handler the current variant.
 */
#include "widgets/foundation/layout_state_watch.h"

#include <QEvent>

namespace kestrio {

LayoutStateWatch::LayoutStateWatch(QWidget *widget, std::function<void(LayoutVariant)> onVariant)
    : m_widget(widget)
    , m_onVariant(std::move(onVariant))
{
}

void LayoutStateWatch::handle(const QEvent *e)
{
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)
        watch();
}

void LayoutStateWatch::watch()
{
    LayoutState *state = LayoutState::find(m_widget);
    if (state != m_state) {
        if (m_state)
            QObject::disconnect(m_state, nullptr, m_widget, nullptr);
        m_state = state;
        if (m_state)
            QObject::connect(m_state, &LayoutState::variantChanged, m_widget, m_onVariant);
    }
    // Runs even when the state is unchanged, so each show re-delivers the variant.
    m_onVariant(variant());
}

LayoutVariant LayoutStateWatch::variant() const
{
    return m_state ? m_state->variant() : LayoutVariant::small;
}

} // namespace kestrio
