#include "app/widgets/main_tab_navigation.h"

#include "app/widgets/back_button.h"
#include "app/widgets/back_request_filter.h"
#include "app/widgets/bottom_navigation_bar.h"
#include "app/widgets/bottom_navigation_bar_wrapper.h"
#include "app/widgets/main_app_bar.h"
#include "app/widgets/navigator_key_repository.h"
#include "app/widgets/page_built_when_shown.h"
#include "cart/pages/cart_page.h"
#include "l10n/s.h"
#include "order_history/widgets/stateful_order_history_page.h"
#include "platform/state/provider_container.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "scan/pages/stateful_scan_page.h"
#include "settings/widgets/stateful_profile_information_widget.h"
#include "stock_management/pages/stateful_stock_management_page.h"
#include "theme/app_gradient.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/page_padding.h"
#include "widgets/foundation/accessibility/accessible_role.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/scaffold_messenger.h"
#include "widgets/foundation/snack_bar_view.h"

#include <QApplication>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrio {

MainTabNavigation::MainTabNavigation(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_items(mainTabItems(container))
{
    build(new StatefulProfileInformationWidget(container));
    // Every tap empties the side column of the two-pane layout; the lists keep their
    // highlighted rows, and a back request's switch to the first tab keeps the product.
    connect(this, &MainTabNavigation::tabTapped, this, [&container] {
        if (container.exists(productInformationNotifierProvider))
            container.read(productInformationNotifierProvider)->setProduct(std::nullopt);
    });
}

MainTabNavigation::MainTabNavigation(QList<MainTabNavigationItem> items, QWidget *action, QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
{
    build(action);
}

MainTabNavigation::~MainTabNavigation() = default;

QList<MainTabNavigationItem> MainTabNavigation::mainTabItems(ProviderContainer &container)
{
    const std::shared_ptr<NavigatorKeyRepository> keys = container.read(navigatorKeyProvider);
    const auto page = [&keys](int position, char32_t icon, const QString &title,
                              std::function<QWidget *()> make) {
        return MainTabNavigationItem{icon, title, std::move(make), keys->getNavigatorKey(position)};
    };
    return {
        page(0, 0xE803, S::bottom_bar_stock_management_tab_title(),
             [&container] { return new PageLayout(new StatefulStockManagementPage(container)); }),
        // The tabs after the first are made when first opened (the cart page builds its
        // parts then by itself).
        page(1, 0xE801, S::bottom_bar_order_history_tab_title(),
             [&container] {
                 return new PageBuiltWhenShown(
                     [&container] { return new PageLayout(new StatefulOrderHistoryPage(container)); });
             }),
        page(2, 0xE802, S::bottom_bar_scan_tab_title(),
             [&container] {
                 return new PageBuiltWhenShown(
                     [&container] { return new PageLayout(new StatefulScanPage(container)); });
             }),
        page(3, 0xE804, S::bottom_bar_cart_tab_title(),
             [&container] { return new PageLayout(new PagePadding(new CartPage(container))); }),
    };
}

void MainTabNavigation::build(QWidget *action)
{
    setObjectName(QStringLiteral("mainTabNavigation"));
    // While no control has the focus the frame holds it, drawing no mark: a window
    // activated with nothing focused would give it to the first control of the chain, the
    // app bar's profile entry, and frame it. It takes the focus only from the code, never
    // from a click or the Tab key.
    // Read out, when it has the focus, as the tab it shows.
    setAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(m_items.value(m_currentIndex).title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_appBar = new MainAppBar(nullptr, action);
    layout->addWidget(m_appBar);

    m_stack = new QStackedWidget;
    for (const MainTabNavigationItem &item : std::as_const(m_items)) {
        auto *navigator = new Navigator(item.page ? item.page() : new QWidget);
        if (item.navigatorKey)
            item.navigatorKey->attach(navigator);
        // After the navigator's own update: the back button follows pushes and pops.
        connect(navigator, &Navigator::pushed, this, &MainTabNavigation::updateForSubNavigation);
        connect(navigator, &Navigator::popped, this, &MainTabNavigation::updateForSubNavigation);
        m_navigators.append(navigator);
        m_stack->addWidget(navigator);
    }
    layout->addWidget(new AppGradient(m_stack), 1);

    m_bottomBar = new BottomNavigationBar(m_items, m_currentIndex);
    connect(m_bottomBar, &BottomNavigationBar::tapped, this, &MainTabNavigation::tapTab);
    layout->addWidget(new BottomNavigationBarWrapper(m_bottomBar));

    // As in a desktop tab widget: Ctrl+Tab and Ctrl+Shift+Tab go round the tabs.
    for (const auto &[keys, step] :
         {std::pair{QKeySequence::NextChild, 1}, std::pair{QKeySequence::PreviousChild, -1}}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const auto count = static_cast<int>(m_navigators.size());
            if (count > 0)
                tapTab((m_currentIndex + step + count) % count);
        });
    }

    m_backFilter = new BackRequestFilter(this, [this](BackRequestFilter::Gesture gesture) {
        if (gesture == BackRequestFilter::Gesture::escape)
            onEscape();
        else
            onBackRequest();
    });
    updateLeading();
}

Navigator *MainTabNavigation::navigatorAt(int position) const
{
    return position >= 0 && position < m_navigators.size() ? m_navigators.at(position).data() : nullptr;
}

QWidget *MainTabNavigation::leading() const
{
    return m_appBar->leading();
}

void MainTabNavigation::tapTab(int position)
{
    // Before the listeners of the tap, which may already take the page's focused control
    // away (the side column of a highlighted row).
    leaveFocusBehind(position);
    Q_EMIT tabTapped(position);
    onItemTapped(position);
}

void MainTabNavigation::onItemTapped(int position)
{
    if (position < 0 || position >= m_navigators.size())
        return;
    if (position == m_currentIndex) {
        if (Navigator *navigator = navigatorAt(position))
            navigator->popUntilFirst();
    }
    const bool changed = position != m_currentIndex;
    leaveFocusBehind(position);
    m_currentIndex = position;
    m_stack->setCurrentIndex(position);
    m_bottomBar->setCurrentIndex(position);
    setAccessibleName(m_items.value(position).title);
    const QWidget *focusNow = QApplication::focusWidget();
    if (changed && (focusNow == nullptr || focusNow == this || focusNow == window())) {
        // Back on a tab, its focus returns (not while the keyboard is on the tab bar); on a
        // tab not focused before, nothing has it.
        const QPointer<QWidget> back = m_focusLeftBehind.value(position);
        if (back && back->isVisible() && m_stack->currentWidget()->isAncestorOf(back))
            back->setFocus(Qt::OtherFocusReason);
    }
    updateLeading();
    if (changed)
        Q_EMIT currentIndexChanged(position);
}

void MainTabNavigation::leaveFocusBehind(int position)
{
    // The focus inside the page being left stays with that tab. Hiding the page, or a
    // control of it, with the focus in it would pass the focus along the chain, to the app
    // bar's profile entry.
    QWidget *focus = QApplication::focusWidget();
    QWidget *page = m_stack->currentWidget();
    if (position == m_currentIndex || focus == nullptr || page == nullptr || !page->isAncestorOf(focus))
        return;
    m_focusLeftBehind.resize(m_navigators.size());
    m_focusLeftBehind[m_currentIndex] = focus;
    setFocus(Qt::OtherFocusReason);
}

void MainTabNavigation::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window()->focusWidget() == nullptr)
        setFocus(Qt::OtherFocusReason);
}

bool MainTabNavigation::onBackRequest()
{
    if (Navigator *navigator = currentNavigator(); navigator && navigator->pop())
        return false;
    if (m_currentIndex != 0) {
        onItemTapped(0);
        return false;
    }
    if (!m_doubleBackToExit || isExitSnackBarVisible()) {
        Q_EMIT backRequestLetThrough();
        return true;
    }
    if (ScaffoldMessenger *messenger = ScaffoldMessenger::of(this)) {
        messenger->hideCurrentSnackBar();
        SnackBar bar;
        bar.text = S::app_exit_on_double_back_message();
        bar.duration = kExitSnackBarDuration;
        m_exitSnackBar = messenger->showSnackBar(bar);
    }
    return false;
}

bool MainTabNavigation::onEscape()
{
    Navigator *navigator = currentNavigator();
    return navigator && navigator->pop();
}

bool MainTabNavigation::isExitSnackBarVisible() const
{
    return m_exitSnackBar && !m_exitSnackBar->isClosed();
}

void MainTabNavigation::updateForSubNavigation()
{
    if (m_leadingUpdateQueued)
        return;
    m_leadingUpdateQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_leadingUpdateQueued = false;
            updateLeading();
        },
        Qt::QueuedConnection);
}

void MainTabNavigation::updateLeading()
{
    Navigator *navigator = currentNavigator();
    const bool wanted = navigator && navigator->canPop();
    if (wanted == (m_appBar->leading() != nullptr))
        return;
    if (!wanted) {
        m_appBar->setLeading(nullptr);
        return;
    }
    auto *button = new BackButton;
    // Pops the tab that is current when pressed.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // Pressed from the keyboard, the button lets go of the focus so that the pop hands
        // it back to the page it uncovers.
        if (button->hasFocus())
            button->clearFocus();
        if (Navigator *current = currentNavigator())
            current->pop();
    });
    m_appBar->setLeading(button);
}

} // namespace kestrio
