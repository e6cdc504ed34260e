/*
 * Holds optional page geometry that descendants find through their parent chain.
 */
#include "widgets/foundation/page_layout/layout_data.h"

#include "widgets/foundation/ancestor_lookup.h"

namespace kestrio {

LayoutData::LayoutData(QWidget *parent)
    : SingleChildHost(parent)
{
}

void LayoutData::setData(const LayoutDataData &data)
{
    m_data = data;
    Q_EMIT dataChanged();
}

LayoutData *LayoutData::find(const QWidget *w)
{
    return findAncestor<LayoutData>(w);
}

std::optional<LayoutDataData> LayoutData::of(const QWidget *w)
{
    const LayoutData *holder = find(w);
    // With no LayoutData above w the answer is nullopt, as it is for one whose data was never set.
    return holder ? holder->data() : std::nullopt;
}

} // namespace kestrio
