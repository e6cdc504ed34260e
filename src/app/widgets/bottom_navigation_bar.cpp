#include "app/widgets/bottom_navigation_bar.h"

#include "app/widgets/tab_item_widget.h"
#include "theme/apply_theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kestrio {

BottomNavigationBar::BottomNavigationBar(const QList<MainTabNavigationItem> &items, int currentIndex, QWidget *parent)
    : QWidget(parent), m_currentIndex(currentIndex)
{
    setObjectName(QStringLiteral("bottomNavigationBar"));
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int position = 0; position < items.size(); ++position) {
        const MainTabNavigationItem &item = items.at(position);
        auto *entry = TabItemWidget::ellipsized(position == currentIndex, item.title, item.icon);
        entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        connect(entry, &TabItemWidget::tapped, this, [this, position] { Q_EMIT tapped(position); });
        layout->addWidget(entry, 1);
        m_items.append(entry);
    }
}

void BottomNavigationBar::setCurrentIndex(int index)
{
    m_currentIndex = index;
    for (int position = 0; position < m_items.size(); ++position)
        m_items.at(position)->setSelected(position == index);
}

TabItemWidget *BottomNavigationBar::item(int position) const
{
    return position >= 0 && position < m_items.size() ? m_items.at(position) : nullptr;
}

void BottomNavigationBar::paintEvent(QPaintEvent *)
{
    const QColor background = currentTheme().bottomNavigationBar.backgroundColor;
    if (!background.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), background);
}

} // namespace kestrio
