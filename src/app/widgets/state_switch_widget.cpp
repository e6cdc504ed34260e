#include "app/widgets/state_switch_widget.h"

#include "widgets/foundation/keys_handover.h"

#include <algorithm>

namespace kestrio {

StateSwitchWidget::StateSwitchWidget(QList<PageBuilder> builders, QWidget *parent)
    : SingleChildHost(parent)
    , m_builders(std::move(builders))
{
}

int StateSwitchWidget::clampIndex(int index, qsizetype builderCount)
{
    if (builderCount <= 0)
        return -1;
    return std::clamp(index, 0, static_cast<int>(builderCount - 1));
}

void StateSwitchWidget::setIndex(int index)
{
    const int clamped = clampIndex(index, m_builders.size());
    if (clamped == m_index && content())
        return;
    m_index = clamped;
    // The page that goes takes the focus with it. Hidden with the focus inside, it would
    // pass the focus along the chain into the new page, to a control nobody chose; the new
    // page takes it as it likes.
    KeysHandover::park(content());
    if (clamped < 0) {
        setContent(nullptr);
        return;
    }
    setContent(m_builders.at(clamped)(this));
}

} // namespace kestrio
