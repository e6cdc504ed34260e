#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace kestrio {

class MainTabNavigation;
class ProviderContainer;

// Keeps the side column of the two-pane layout in step with the row a tab highlights.
// The stock and history tabs share the product shown there: a tap on the bottom bar
// forgets it together with their highlighted rows, and a tab that comes into view
// (also by a back request) shows the product of its highlighted row again, or none.
// The scan tab keeps a choice of its own.
class TabSideColumnKeeper : public QObject {
    Q_OBJECT

public:
    TabSideColumnKeeper(ProviderContainer &container, MainTabNavigation *tabs);

    // The row highlighted on the tab at that position, "" for none.
    [[nodiscard]] QString highlightedOn(int position) const;

private:
    void forget();
    QCoro::Task<> restore(int position);

    ProviderContainer &m_container;
    MainTabNavigation *m_tabs;
    quint64 m_ticket = 0;
};

} // namespace kestrio
