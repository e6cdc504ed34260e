#pragma once

#include "widgets/foundation/single_child_host.h"

#include <QList>

#include <functional>

namespace kestrio {

// Shows exactly one page out of a list of page builders. A new index replaces the
// whole page, so leaving a page drops its state.
class StateSwitchWidget : public SingleChildHost {
    Q_OBJECT
public:
    using PageBuilder = std::function<QWidget *(QWidget *parent)>;

    explicit StateSwitchWidget(QList<PageBuilder> builders, QWidget *parent = nullptr);

    // Clamped to the builders' range; the page is rebuilt only when the position changes.
    void setIndex(int index);
    int index() const { return m_index; }

    static int clampIndex(int index, qsizetype builderCount);

private:
    QList<PageBuilder> m_builders;
    int m_index = -1;
};

} // namespace kestrio
