#pragma once

#include "app/widgets/navigator_key.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kestrio {

// One main tab: its icon (a code point of the OstrelIcons font), its title, the maker of
// its first page and the key of its navigator.
struct MainTabNavigationItem {
    char32_t icon = 0;
    QString title;
    std::function<QWidget *()> page;
    std::shared_ptr<NavigatorKey> navigatorKey;
};

} // namespace kestrio
