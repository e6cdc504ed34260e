#pragma once

#include "widgets/foundation/layout_state_watch.h"
#include "widgets/foundation/page_layout/layout_data.h"

namespace kestrio {

// Wraps a page and works out its geometry from its own width on every resize, and again
// when the window's layout class changes.
class PageLayout : public LayoutData {
    Q_OBJECT

public:
    explicit PageLayout(QWidget *child = nullptr, QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    void recompute();

    LayoutStateWatch m_layoutWatch{this, [this](LayoutVariant) { recompute(); }};
};

} // namespace kestrio
