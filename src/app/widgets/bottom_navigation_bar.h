#pragma once

#include "app/widgets/main_tab_navigation_item.h"

#include <QList>
#include <QWidget>

namespace kestrio {

class TabItemWidget;

// The row of tab entries, each taking an equal share of the width. From the keyboard it
// is one stop of the tab chain (the selected entry); Left/Right, Home and End switch tabs.
class BottomNavigationBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 56;

    explicit BottomNavigationBar(const QList<MainTabNavigationItem> &items, int currentIndex = 0,
                                 QWidget *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    TabItemWidget *item(int position) const;
    int count() const { return static_cast<int>(m_items.size()); }

Q_SIGNALS:
    void tapped(int position);

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QList<TabItemWidget *> m_items;
    int m_currentIndex;
};

} // namespace kestrio
