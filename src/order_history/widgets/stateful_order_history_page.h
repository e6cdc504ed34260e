/*
 * Declares the order-history page widget: its child widgets (list, rows model, search bar, sort
 * bar, product request, actions) are reached through getters, and it reacts to resize and show
 * events. It holds the ProviderContainer by reference and shares ownership of an
 * OrderHistoryNotifier, so that notifier lives at least as long as the page does.
 */
#pragma once

#include "common/order_history_sort_type.h"
#include "order_history/model/order_history_view_type.h"
#include "order_history/widgets/product_request_item.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/foundation/page_layout/layout_data.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace kestrio {

// Forward declarations are enough here because the page stores only pointers, references and
// shared pointers to these types.
class OrderHistoryActions;
class OrderHistoryListView;
class OrderHistoryNotifier;
class OrderHistoryRowsModel;
class ProviderContainer;
class SearchBarWithFilter;
class ShipByPartyFilterDialog;
class SortToolBarFrame;

// The order-history tab: the header, the search bar with the ship-to filter,
// the sort bar, the list in one of its four views with the product request
// below it and, in the two-pane layout, the product beside it.
class StatefulOrderHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit StatefulOrderHistoryPage(ProviderContainer &container, QWidget *parent = nullptr);
    ~StatefulOrderHistoryPage() override;

    [[nodiscard]] OrderHistoryListView *list() const { return m_list; }
    [[nodiscard]] OrderHistoryRowsModel *rowsModel() const { return m_model; }
    [[nodiscard]] SearchBarWithFilter *searchBar() const { return m_search; }
    [[nodiscard]] SortToolBarFrame *sortBar() const { return m_sortBar; }
    [[nodiscard]] ProductRequestItem *productRequest() const { return m_request; }
    [[nodiscard]] OrderHistoryActions *actions() const { return m_actions; }

    void editShipToFilter();

Q_SIGNALS:
    void filterDialogOpened(ShipByPartyFilterDialog *dialog);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void bindNotifier(const std::shared_ptr<OrderHistoryNotifier> &notifier);
    void applyState();
    void rebuildSortBar();
    void placeRowWidgets();
    void updateLayoutMode();
    [[nodiscard]] bool twoPane() const;

    void tapItem(const QString &uniqueOrderId);
    // The id is taken by value because this is a coroutine: the copy lives in the coroutine frame
    // and stays valid after the caller's string is gone.
    QCoro::Task<> openProductPage(QString uniqueOrderId);
    void addItem(int row);
    void reorderAll(int row);

    // Held by reference, so the container must outlive the page.
    ProviderContainer &m_container;
    std::shared_ptr<OrderHistoryNotifier> m_notifier;
    OrderHistoryActions *m_actions;
    OrderHistoryRowsModel *m_model;
    OrderHistoryListView *m_list;
    SearchBarWithFilter *m_search;
    // Starts null, so any code that reads it before a sort bar exists has to check it.
    SortToolBarFrame *m_sortBar = nullptr;
    // These three are QPointers: each becomes null when its widget is destroyed elsewhere, so
    // check it before use.
    QPointer<ProductRequestItem> m_request;
    QPointer<CircularProgressIndicator> m_loading;
    QPointer<LayoutData> m_layoutData;
    QVBoxLayout *m_headerLayout;
    QVBoxLayout *m_mainLayout;
    bool m_twoPane = false;
    OrderHistorySortType m_shownSort;
    // Until something else is shown, the page counts the card view as the one on screen.
    OrderHistoryViewType m_shownView = OrderHistoryViewType::card;
};

} // namespace kestrio
