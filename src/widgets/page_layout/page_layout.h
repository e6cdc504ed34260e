#pragma once

#include "widgets/page_layout/layout_data.h"

#include <QPointer>

namespace kestrio {

class LayoutState;

// Wraps a page and works out its geometry from its own width on every resize, and again
// when the window's layout class changes.
class PageLayout : public LayoutData {
    Q_OBJECT

public:
    explicit PageLayout(QWidget *child = nullptr, QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    void watchLayoutState();
    void recompute();

    QPointer<LayoutState> m_state;
};

} // namespace kestrio
