#include "cart/pages/cart_page_rebuilder.h"

#include "widgets/foundation/page_layout/layout_data.h"

#include <QEvent>
#include <QWidget>

namespace kestrio {

CartPageRebuilder::CartPageRebuilder(QWidget *page, std::function<void()> rebuild)
    : m_page(page)
    , m_rebuild(std::move(rebuild))
{
}

void CartPageRebuilder::handle(const QEvent *e)
{
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)
        watchLayoutData();
    // Built now, before the page is first painted.
    if (e->type() == QEvent::Show && m_waitingForShow) {
        m_waitingForShow = false;
        m_rebuild();
    }
}

bool CartPageRebuilder::sideColumnShown() const
{
    const auto data = m_layoutData ? m_layoutData->data() : std::nullopt;
    return data && data->sideColumnShown;
}

bool CartPageRebuilder::takeSideColumnShown()
{
    m_builtSide = sideColumnShown();
    return m_builtSide;
}

void CartPageRebuilder::watchLayoutData()
{
    LayoutData *holder = LayoutData::find(m_page->parentWidget());
    if (holder != m_layoutData) {
        if (m_layoutData)
            QObject::disconnect(m_layoutData, nullptr, m_page, nullptr);
        m_layoutData = holder;
        if (holder) {
            QObject::connect(holder, &LayoutData::dataChanged, m_page, [this] {
                if (sideColumnShown() != m_builtSide)
                    schedule();
            });
        }
    }
    if (sideColumnShown() != m_builtSide)
        schedule();
}

void CartPageRebuilder::schedule()
{
    // A control that changed the cart is still in its own signal: build after it.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        m_page,
        [this] {
            m_pending = false;
            // A page nobody sees (a tab not yet opened) is built when it is shown: its
            // widgets would only take memory until then.
            if (!m_page->isVisible()) {
                m_waitingForShow = true;
                return;
            }
            m_rebuild();
        },
        Qt::QueuedConnection);
}

} // namespace kestrio
