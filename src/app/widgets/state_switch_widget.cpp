#include "app/widgets/state_switch_widget.h"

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
    if (clamped < 0) {
        setContent(nullptr);
        return;
    }
    setContent(m_builders.at(clamped)(this));
}

} // namespace kestrio
