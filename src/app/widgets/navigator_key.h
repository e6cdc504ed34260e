#pragma once

#include "widgets/foundation/navigator.h"

#include <QPointer>

namespace kestrio {

// Names one tab's navigator across rebuilds of the tab frame: a new frame attaches its
// navigator to the same key.
class NavigatorKey {
public:
    [[nodiscard]] Navigator *currentNavigator() const { return m_navigator; }
    void attach(Navigator *navigator) { m_navigator = navigator; }

private:
    QPointer<Navigator> m_navigator;
};

} // namespace kestrio
