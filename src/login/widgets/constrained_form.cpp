#include "login/widgets/constrained_form.h"

#include "widgets/foundation/layout_state.h"

#include <QEvent>

namespace kestrio {

ConstrainedForm::ConstrainedForm(QWidget *child, int maxWidth, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_maxWidth(maxWidth)
{
    if (child) {
        child->setParent(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(child && child->hasHeightForWidth());
    setSizePolicy(policy);
    watchLayoutState();
}

bool ConstrainedForm::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watchLayoutState();
        break;
    case QEvent::LayoutRequest:
        updateGeometry();
        placeChild();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void ConstrainedForm::resizeEvent(QResizeEvent *)
{
    if (!m_state) {
        // Outside any layout state (a bare form in a preview) the window decides.
        apply();
    }
    placeChild();
}

void ConstrainedForm::watchLayoutState()
{
    LayoutState *state = LayoutState::find(this);
    if (state != m_state) {
        if (m_state) {
            disconnect(m_state, nullptr, this, nullptr);
        }
        m_state = state;
        if (state) {
            connect(state, &LayoutState::variantChanged, this, &ConstrainedForm::apply);
        }
    }
    apply();
}

void ConstrainedForm::apply()
{
    const LayoutVariant variant =
        m_state ? m_state->variant() : LayoutState::variantForWidth(window() ? window()->width() : 0);
    const bool constrained = variant == LayoutVariant::wide;
    if (constrained != m_constrained) {
        m_constrained = constrained;
        updateGeometry();
    }
    placeChild();
}

int ConstrainedForm::childWidthFor(int width) const
{
    return m_constrained ? std::min(width, m_maxWidth) : width;
}

void ConstrainedForm::placeChild()
{
    if (!m_child) {
        return;
    }
    const int w = childWidthFor(width());
    m_child->setGeometry((width() - w) / 2, 0, w, height());
}

QSize ConstrainedForm::sizeHint() const
{
    if (!m_child) {
        return {};
    }
    QSize hint = m_child->sizeHint();
    if (m_constrained) {
        hint.setWidth(std::min(hint.width(), m_maxWidth));
    }
    return hint;
}

QSize ConstrainedForm::minimumSizeHint() const
{
    if (!m_child) {
        return {};
    }
    QSize hint = m_child->minimumSizeHint();
    // A child whose height follows its width asks for its height at its narrowest width,
    // where every text wraps; a scroll area would keep that height as a band under the
    // form at any wider width. Its height for the width given is asked instead.
    if (m_child->hasHeightForWidth()) {
        hint.setHeight(0);
    }
    return hint;
}

bool ConstrainedForm::hasHeightForWidth() const
{
    return m_child && m_child->hasHeightForWidth();
}

int ConstrainedForm::heightForWidth(int width) const
{
    return m_child ? m_child->heightForWidth(childWidthFor(width)) : -1;
}

} // namespace kestrio
