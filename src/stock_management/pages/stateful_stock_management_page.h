#pragma once

#include "common/model/stock_management_sort_type.h"
#include "common/product_display/model/simple_product_type.h"
#include "stock_management/model/stock_management_state.h"
#include "stock_management/widgets/stock_row_part.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QStackedWidget;
class QVBoxLayout;

namespace kestrio {

class CircularProgressIndicator;
class InputField;
class LayoutData;
class ProviderContainer;
class SearchBarWithFilter;
class StockCardListModel;
class StockListView;
class StockManagementNotifier;
class StockProductListModel;
class UserDataNotifier;

// The stock tab's first page: title, search field with the ship-to filter,
// sort bar with the card/list switch, and the stock as cards or rows. A
// chosen cylinder shows in the side column (two panes) or on a pushed product
// page (narrow). The search text, view, sort, open cards and selection live
// in the stock's state holder, so they outlive the page.
class StatefulStockManagementPage : public QWidget {
    Q_OBJECT
public:
    explicit StatefulStockManagementPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~StatefulStockManagementPage() override;

    [[nodiscard]] InputField *searchField() const;
    [[nodiscard]] QWidget *filterButton() const;
    [[nodiscard]] QWidget *sortBar() const { return m_sortBar; }
    [[nodiscard]] StockListView *cardView() const { return m_cardView; }
    [[nodiscard]] StockListView *listView() const { return m_listView; }
    [[nodiscard]] StockCardListModel *cardModel() const { return m_cardModel; }
    [[nodiscard]] StockProductListModel *listModel() const { return m_listModel; }
    // The spinner, a card view or a list view, whichever shows.
    [[nodiscard]] QWidget *currentContent() const;
    [[nodiscard]] bool isWide() const { return m_wide; }

    // The page's actions (also what the painted buttons do).
    void toggleGroup(const QString &materialNumber);
    QCoro::Task<> chooseItem(QString uniqueOrderId);
    QCoro::Task<> addToCart(QString materialNumber, QString productName, std::optional<QString> sgUnique,
                            SimpleProductType type);
    void openFilter();

Q_SIGNALS:
    // For tests: the ship-to dialog that was opened.
    void filterDialogOpened(QWidget *dialog);

protected:
    bool event(QEvent *event) override;

private:
    void watchNotifier(const std::shared_ptr<StockManagementNotifier> &notifier);
    void render();
    void rebuildSortBar();
    void watchLayout();
    void onPart(const QModelIndex &index, StockRowPart::Kind kind, bool cards);

    ProviderContainer &m_container;
    std::shared_ptr<StockManagementNotifier> m_notifier;
    QPointer<LayoutData> m_layoutData;
    bool m_wide = false;
    bool m_twoPane = false;
    quint64 m_chooseTicket = 0;

    QVBoxLayout *m_headerColumn = nullptr;
    QVBoxLayout *m_mainColumn = nullptr;
    SearchBarWithFilter *m_searchBar = nullptr;
    QWidget *m_sortBar = nullptr;
    // What the sort bar shows: it is made anew only when one of them changes.
    std::optional<std::tuple<StockManagementViewType, StockManagementSortType::Value, bool>> m_sortBarFor;
    QStackedWidget *m_content = nullptr;
    QWidget *m_loading = nullptr;
    StockListView *m_cardView = nullptr;
    StockListView *m_listView = nullptr;
    StockCardListModel *m_cardModel = nullptr;
    StockProductListModel *m_listModel = nullptr;
};

} // namespace kestrio
