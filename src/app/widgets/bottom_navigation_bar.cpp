/*
 * Lays out one entry per item, each with an equal share of the width. Taps and the Left, Right,
 * Home and End keys are only reported through tapped(position), and the selection does not change
 * by itself. setCurrentIndex marks the selected entry, and the focus moves with the selection when
 * the focus was already in the bar. The background is filled from the theme when it sets a colour.
 */
#include "app/widgets/bottom_navigation_bar.h"

#include "app/widgets/tab_item_widget.h"
#include "theme/apply_theme.h"
#include "widgets/foundation/accessibility/accessible_role.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace kestrio {

BottomNavigationBar::BottomNavigationBar(const QList<MainTabNavigationItem> &items, int currentIndex,
                                         QWidget *parent)
    : QWidget(parent)
    , m_currentIndex(currentIndex)
{
    setObjectName(QStringLiteral("bottomNavigationBar"));
    setAccessibleRole(this, QAccessible::PageTabList);
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int position = 0; position < items.size(); ++position) {
        const MainTabNavigationItem &item = items.at(position);
        auto *entry = TabItemWidget::ellipsized(position == currentIndex, item.title, item.icon);
        // With an Ignored horizontal policy and stretch 1, the width is split evenly whatever each
        // title needs, and long titles are ellipsized.
        entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The position is captured by value, so each entry reports its own index.
        connect(entry, &TabItemWidget::clicked, this, [this, position] { Q_EMIT tapped(position); });
        layout->addWidget(entry, 1);
        m_items.append(entry);
    }
}

void BottomNavigationBar::setCurrentIndex(int index)
{
    // The focus follows the selection (Ctrl+Tab, arrows): it stays in the bar's one stop.
    const bool focusInBar = isAncestorOf(QApplication::focusWidget());
    m_currentIndex = index;
    for (int position = 0; position < m_items.size(); ++position)
        m_items.at(position)->setSelected(position == index);
    // item() gives null for an out-of-range index, so such an index only clears every entry's
    // selection.
    if (focusInBar && item(index))
        item(index)->setFocus(Qt::TabFocusReason);
}

TabItemWidget *BottomNavigationBar::item(int position) const
{
    return position >= 0 && position < m_items.size() ? m_items.at(position) : nullptr;
}

void BottomNavigationBar::keyPressEvent(QKeyEvent *e)
{
    // With no entries last is -1, so Right and End produce -1, which is dropped below.
    const int last = count() - 1;
    int target = -1;
    switch (e->key()) {
    case Qt::Key_Left:
        target = std::max(0, m_currentIndex - 1);
        break;
    case Qt::Key_Right:
        target = std::min(last, m_currentIndex + 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // In a right-to-left layout the arrows swap: from index 2, Left goes to 3 and Right to 1,
    // clamped as before.
    if (layoutDirection() == Qt::RightToLeft && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right))
        target =
            e->key() == Qt::Key_Left ? std::min(last, m_currentIndex + 1) : std::max(0, m_currentIndex - 1);
    // Moving onto the current tab, such as Left on the first one, emits nothing.
    if (target < 0 || target == m_currentIndex)
        return;
    Q_EMIT tapped(target);
}

void BottomNavigationBar::paintEvent(QPaintEvent *)
{
    const QColor background = currentTheme().bottomNavigationBar.backgroundColor;
    // With no theme colour nothing is filled.
    if (!background.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

} // namespace kestrio
