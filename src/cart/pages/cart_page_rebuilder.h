#pragma once

#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

namespace kestrio {

class LayoutData;

// Rebuilds a cart page once after the current event, however many changes
// arrive in it, and when the window starts or stops showing a side column; a hidden
// page when it is next shown.
class CartPageRebuilder {
public:
    CartPageRebuilder(QWidget *page, std::function<void()> rebuild);

    // Follows the page geometry again when `e` gives the page a new parent or shows it;
    // call from the page's event().
    void handle(const QEvent *e);
    void schedule();
    // Whether the side column is shown now; the next rebuild is judged against it.
    [[nodiscard]] bool takeSideColumnShown();

private:
    void watchLayoutData();
    [[nodiscard]] bool sideColumnShown() const;

    QWidget *m_page;
    std::function<void()> m_rebuild;
    QPointer<LayoutData> m_layoutData;
    bool m_builtSide = false;
    bool m_pending = false;
    bool m_waitingForShow = false;
};

} // namespace kestrio
