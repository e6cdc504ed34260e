#include "app/widgets/back_request_filter.h"

#include "widgets/foundation/back_request.h"
#include "widgets/foundation/dialog_host.h"

#include <QApplication>
#include <QKeyEvent>

namespace kestrio {

BackRequestFilter::BackRequestFilter(QWidget *target, Handler handler)
    : QObject(target)
    , m_target(target)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

BackRequestFilter::~BackRequestFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool BackRequestFilter::isBackRequest(const QEvent *event)
{
    return kestrio::isBackRequest(event);
}

BackRequestFilter::Gesture BackRequestFilter::gestureOf(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Gesture::back;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Escape ? Gesture::escape : Gesture::back;
}

bool BackRequestFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_target || !isBackRequest(event) || !isForTarget(watched))
        return false;
    // The gesture is ours whatever the outcome: if it went on to the parents, this filter
    // would see it once for each of them.
    event->accept();
    m_handler(gestureOf(event));
    return true;
}

bool BackRequestFilter::isForTarget(QObject *receiver) const
{
    if (!receiver->isWidgetType() || !m_target->isVisible())
        return false;
    if (const DialogHost *host = DialogHost::of(m_target); host && host->dialogCount() > 0)
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget == m_target || m_target->isAncestorOf(widget))
        return true;
    // A key pressed while nothing has the focus goes to the window itself.
    return widget == m_target->window() && QApplication::focusWidget() == nullptr;
}

} // namespace kestrio
