#include "widgets/foundation/navigator.h"

#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/animation_settings.h"
#include "widgets/foundation/focus_in_view.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/tab_controls.h"
#include "widgets/foundation/widget_opacity.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <cmath>

namespace kestrio {

namespace {

QCoro::Task<QVariant> awaitPageResult(AsyncResult<QVariant> result)
{
    co_return co_await result;
}

bool holdsFocus(const QWidget *page)
{
    const QWidget *focus = page->window()->focusWidget();
    return focus && (focus == page || page->isAncestorOf(focus));
}

} // namespace

Navigator::Navigator(QWidget *initialPage, QWidget *parent)
    : QWidget(parent)
    , m_animation(new QPropertyAnimation(this, "transitionProgress", this))
{
    m_animation->setDuration(kTransitionMs);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &Navigator::onTransitionFinished);
    if (initialPage) {
        pushRoute(initialPage);
    }
}

Navigator::~Navigator()
{
    // Waiting callers resume with no result; the pages go with their parent.
    for (const Route &r : m_routes) {
        if (r.page) {
            disconnect(r.page, nullptr, this, nullptr);
        }
        r.result.complete(QVariant());
    }
}

QCoro::Task<QVariant> Navigator::push(QWidget *page)
{
    return awaitPageResult(pushRoute(page));
}

AsyncResult<QVariant> Navigator::pushRoute(QWidget *page)
{
    Q_ASSERT(page != nullptr);
    finishTransition();
    QWidget *previous = currentPage();
    const bool userHere = isVisible() && focusIsHere();

    // Keys typed during the transition must not reach the page being covered. Its control
    // gets the focus back when the page is uncovered. The window's own record, so that an
    // inactive window counts too.
    if (previous) {
        QWidget *focus = window()->focusWidget();
        m_routes.back().focus = focus && previous->isAncestorOf(focus) ? focus : nullptr;
        KeysHandover::park(previous);
    }

    page->setParent(this);
    page->setGeometry(rect());
    connect(page, &QObject::destroyed, this, &Navigator::removeDestroyedPage);
    m_routes.push_back(Route{page, AsyncResult<QVariant>(), nullptr});
    AsyncResult<QVariant> result = m_routes.back().result;

    page->show();
    page->raise();
    if (previous) {
        if (AnimationSettings::enabled() && isVisible()) {
            // Nor clicks: a double click must not run the covered page's action twice.
            previous->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_uncovered = previous;
            startTransition(page, true);
        } else {
            previous->hide();
        }
    }
    if (userHere) {
        focusOpenedPage(page);
    }
    Q_EMIT pushed(page);
    return result;
}

bool Navigator::canPop() const
{
    return m_routes.size() > 1;
}

bool Navigator::pop(const QVariant &result)
{
    if (!canPop()) {
        return false;
    }
    finishTransition();
    popTop(result, focusFreeAbove(depth() - 2));
    return true;
}

void Navigator::popTop(const QVariant &result, bool focusBack)
{
    Route route = m_routes.back();
    m_routes.pop_back();
    QWidget *page = route.page;
    if (page) {
        disconnect(page, &QObject::destroyed, this, &Navigator::removeDestroyedPage);
    }
    if (QWidget *below = currentPage()) {
        below->setGeometry(rect());
        below->show();
    }
    // Before the page hides: hidden with the focus in it, it would pass the focus along the
    // chain, to a control nobody chose.
    if (focusBack) {
        giveFocusBack();
    }
    if (page) {
        // The page on its way out takes no more keys (a second key press would run its
        // action again), and keeps no focus for its hiding to pass along the chain.
        KeysHandover::park(page);
        if (AnimationSettings::enabled() && isVisible()) {
            // Nor clicks, while it slides out.
            page->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_uncovered = currentPage();
            page->raise();
            startTransition(page, false);
        } else {
            page->hide();
            page->deleteLater();
        }
    }
    Q_EMIT popped(page);
    route.result.complete(result);
}

void Navigator::popUntilFirst()
{
    if (!canPop()) {
        return;
    }
    finishTransition();
    const bool focusBack = focusFreeAbove(0);
    popTop(QVariant(), false);
    // What lies between the first page and the top went without a transition.
    while (canPop()) {
        Route route = m_routes.back();
        m_routes.pop_back();
        if (route.page) {
            disconnect(route.page, &QObject::destroyed, this, &Navigator::removeDestroyedPage);
            route.page->hide();
            route.page->deleteLater();
        }
        Q_EMIT popped(route.page);
        route.result.complete(QVariant());
    }
    if (QWidget *first = currentPage()) {
        first->show();
        if (m_moving) {
            m_moving->raise();
        }
    }
    if (focusBack) {
        giveFocusBack();
    }
}

bool Navigator::focusFreeAbove(int index) const
{
    // A pop takes the focus from nothing else: not from a dialog, nor from another tab.
    const QWidget *focus = window()->focusWidget();
    if (focus == nullptr) {
        return true;
    }
    for (int i = index + 1; i < depth(); ++i) {
        const QWidget *page = pageAt(i);
        if (page && (page == focus || page->isAncestorOf(focus))) {
            return true;
        }
    }
    return false;
}

bool Navigator::focusIsHere() const
{
    // The window's own record, so that an inactive window counts too.
    const QWidget *focus = window()->focusWidget();
    return focus == nullptr || focus == this || isAncestorOf(focus);
}

void Navigator::focusOpenedPage(QWidget *page)
{
    // A page that put the focus somewhere itself as it showed (a text field) keeps it.
    if (holdsFocus(page)) {
        return;
    }
    if (QWidget *control = firstTabControlIn(page)) {
        giveFocusInView(control);
        return;
    }
    // A page that builds its controls after the current event (once shown, from its data)
    // gets the focus then, unless the user has gone elsewhere meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, opened = QPointer<QWidget>(page)] {
            if (opened && opened == currentPage() && isVisible() && focusIsHere() && !holdsFocus(opened)) {
                focusCurrentPage();
            }
        },
        Qt::QueuedConnection);
}

bool Navigator::focusCurrentPage()
{
    QWidget *control = firstTabControlIn(currentPage());
    if (control == nullptr) {
        return false;
    }
    giveFocusInView(control);
    return true;
}

void Navigator::giveFocusBack()
{
    if (m_routes.empty()) {
        return;
    }
    const Route &route = m_routes.back();
    QWidget *control = route.focus;
    if (route.page && control && route.page->isAncestorOf(control) && control->isVisible()
        && control->isEnabled()) {
        giveFocusInView(control);
        return;
    }
    // The control is gone (the page rebuilt it, or took it away) or takes no keys now: the
    // keyboard stays on the page, at its start.
    if (isVisible()) {
        focusCurrentPage();
    }
}

QWidget *Navigator::currentPage() const
{
    return m_routes.empty() ? nullptr : m_routes.back().page.data();
}

QWidget *Navigator::pageAt(int index) const
{
    if (index < 0 || index >= depth()) {
        return nullptr;
    }
    return m_routes[static_cast<size_t>(index)].page;
}

Navigator *Navigator::of(const QWidget *w)
{
    return findAncestor<Navigator>(w);
}

void Navigator::setPageTitle(QWidget *page, const QString &title)
{
    setAccessibleRole(page, QAccessible::Pane);
    page->setAccessibleName(title);
}

void Navigator::setTransitionProgress(double progress)
{
    m_progress = progress;
    placePages();
}

void Navigator::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placePages();
}

void Navigator::placePages()
{
    for (const Route &r : m_routes) {
        if (r.page && r.page != m_moving) {
            r.page->setGeometry(rect());
        }
    }
    if (m_moving) {
        const int x = static_cast<int>(std::round((1.0 - m_progress) * width()));
        m_moving->setGeometry(x, 0, width(), height());
        setWidgetOpacity(m_moving, m_progress);
    }
}

void Navigator::startTransition(QWidget *page, bool forward)
{
    m_moving = page;
    m_forward = forward;
    m_animation->setStartValue(forward ? 0.0 : 1.0);
    m_animation->setEndValue(forward ? 1.0 : 0.0);
    m_progress = forward ? 0.0 : 1.0;
    placePages();
    m_animation->start();
}

void Navigator::finishTransition()
{
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_animation->stop();
        onTransitionFinished();
    }
}

void Navigator::onTransitionFinished()
{
    QPointer<QWidget> moving = m_moving;
    QPointer<QWidget> uncovered = m_uncovered;
    m_moving = nullptr;
    m_uncovered = nullptr;
    m_progress = 1;
    if (moving) {
        setWidgetOpacity(moving, 1);
        if (m_forward) {
            moving->setGeometry(rect());
            if (uncovered) {
                uncovered->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            }
            if (uncovered && uncovered != currentPage()) {
                uncovered->hide();
            }
        } else {
            moving->hide();
            moving->deleteLater();
        }
    }
    placePages();
}

void Navigator::removeDestroyedPage(QObject *page)
{
    for (auto it = m_routes.begin(); it != m_routes.end(); ++it) {
        if (it->page == nullptr || it->page.data() == page) {
            AsyncResult<QVariant> result = it->result;
            m_routes.erase(it);
            if (QWidget *top = currentPage()) {
                top->show();
            }
            result.complete(QVariant());
            return;
        }
    }
}

} // namespace kestrio
