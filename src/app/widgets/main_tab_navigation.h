#pragma once

#include "app/widgets/main_tab_navigation_item.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace kestrio {

class BackRequestFilter;
class BottomNavigationBar;
class MainAppBar;
class Navigator;
class ProviderContainer;
class SnackBarView;

// The main screen while a user is logged in: the app bar with the back button and the
// profile entry, one navigator per tab, and the bottom bar that switches tabs.
//
// A back request (the mouse's Back button, Alt+Left) goes back inside the current tab, else
// returns to the first tab, else is let through, which on the desktop leaves the window as
// it is. Escape only pops a page pushed inside the current tab and never switches tabs. With doubleBackToExit
// (the phone behaviour) the first request on the first tab only shows a hint and a second one while it shows
// is let through.
class MainTabNavigation : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kExitSnackBarDuration{2000};

    // The four main tabs, with the navigator keys of the container's repository.
    explicit MainTabNavigation(ProviderContainer &container, QWidget *parent = nullptr);
    // Any tabs; the action (the profile entry) goes to the app bar's right end.
    MainTabNavigation(QList<MainTabNavigationItem> items, QWidget *action, QWidget *parent = nullptr);
    ~MainTabNavigation() override;

    // Stock management, order history, scan and cart, in this order.
    static QList<MainTabNavigationItem> mainTabItems(ProviderContainer &container);

    const QList<MainTabNavigationItem> &items() const { return m_items; }
    int currentIndex() const { return m_currentIndex; }
    Navigator *navigatorAt(int position) const;
    Navigator *currentNavigator() const { return navigatorAt(m_currentIndex); }
    MainAppBar *appBar() const { return m_appBar; }
    BottomNavigationBar *bottomBar() const { return m_bottomBar; }
    // The back button on the app bar, or nullptr when there is none.
    QWidget *leading() const;

    // A tap on the bottom bar's entry: the same as a user's tap.
    void tapTab(int position);
    // Switches to the tab; the current tab is taken back to its first page instead.
    void onItemTapped(int position);
    // True when the request is let through, false when it was used here.
    bool onBackRequest();
    // Escape: pops the page pushed inside the current tab; true when there was one.
    bool onEscape();

    bool doubleBackToExit() const { return m_doubleBackToExit; }
    void setDoubleBackToExit(bool on) { m_doubleBackToExit = on; }
    bool isExitSnackBarVisible() const;

Q_SIGNALS:
    // A tap on the bottom bar, before the tab switches (also on the current tab).
    void tabTapped(int position);
    void currentIndexChanged(int position);
    // A back request found nothing to do; the desktop keeps the window open.
    void backRequestLetThrough();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build(QWidget *action);
    void updateForSubNavigation();
    void updateLeading();
    void leaveFocusBehind(int position);

    QList<MainTabNavigationItem> m_items;
    QList<QPointer<Navigator>> m_navigators;
    // Per tab, the widget that had the focus when the tab was left.
    QList<QPointer<QWidget>> m_focusLeftBehind;
    int m_currentIndex = 0;
    bool m_doubleBackToExit = false;
    bool m_leadingUpdateQueued = false;
    MainAppBar *m_appBar = nullptr;
    BottomNavigationBar *m_bottomBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    BackRequestFilter *m_backFilter = nullptr;
    QPointer<SnackBarView> m_exitSnackBar;
};

} // namespace kestrio
