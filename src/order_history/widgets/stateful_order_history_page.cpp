/*
 * Order-history page: a header with a title and a search field, a list view over
 * OrderHistoryRowsModel, and a product-information side column set up by PageLayoutBuilder. The
 * page watches the notifier provider. bindNotifier ties the search field to the notifier's search
 * text and calls applyState, which feeds the state to the model, updates or rebuilds the sort bar,
 * and places the request block and the loading mark as index widgets. The one- or two-pane mode is
 * read from LayoutData on show, on resize and when the layout data changes, and a switch rebuilds
 * the sort bar in the header or the main column. List signals go to the tap, add and reorder
 * handlers, which run OrderHistoryActions tasks detached.
 */
#include "order_history/widgets/stateful_order_history_page.h"

#include "cart/widgets/ask_then_add_request.h"
#include "common/user_data_notifier.h"
#include "common/widgets/sort_tool_bar.h"
#include "l10n/s.h"
#include "order_history/controller/order_history_actions.h"
#include "order_history/notifier/order_history_notifier.h"
#include "order_history/widgets/order_history_list_view.h"
#include "order_history/widgets/order_history_rows_model.h"
#include "order_history/widgets/product_request_item.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/widgets/product_information_page.h"
#include "product_information/widgets/stateful_product_information_column.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/controls/side_description_type.h"
#include "widgets/foundation/accessibility/row_widget_accessible.h"
#include "widgets/foundation/ancestor_lookup.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/layout_data.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QDebug>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// Gives an empty list when there is no user, organisation or party list, and skips parties without
// a ship-to value: three parties, one without it, give two choices.
QStringList shipToChoices(const std::optional<UserData> &user)
{
    QStringList choices;
    if (!user || !user->organisation || !user->organisation->shipToParties)
        return choices;
    for (const ShipToParty &party : *user->organisation->shipToParties) {
        if (party.shipTo)
            choices.append(*party.shipTo);
    }
    return choices;
}

} // namespace

StatefulOrderHistoryPage::StatefulOrderHistoryPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_actions(new OrderHistoryActions(container, this))
    , m_model(new OrderHistoryRowsModel(this))
    , m_list(new OrderHistoryListView)
{
    setObjectName(QStringLiteral("orderHistoryPage"));
    m_list->setModel(m_model);

    auto *main = new QWidget;
    m_mainLayout = new QVBoxLayout(main);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    auto *header = new QWidget;
    m_headerLayout = new QVBoxLayout(header);
    m_headerLayout->setContentsMargins(24, 8, 24, 8);
    m_headerLayout->setSpacing(8);
    m_headerLayout->addWidget(new HeaderWidget(S::order_history_page_header()));
    m_search = new SearchBarWithFilter([this] { editShipToFilter(); });
    m_headerLayout->addWidget(m_search);
    m_mainLayout->addWidget(header);
    // A stretch of 1 gives the list all the height left under the header.
    m_mainLayout->addWidget(m_list, 1);

    auto *builder = new PageLayoutBuilder(
        main, new StatefulProductInformationColumn(container, SideDescriptionType::history));
    builder->setSideFocusReturn(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(builder);

    connect(m_list, &OrderHistoryListView::itemTapped, this, &StatefulOrderHistoryPage::tapItem);
    connect(m_list, &OrderHistoryListView::addItemRequested, this, &StatefulOrderHistoryPage::addItem);
    connect(m_list, &OrderHistoryListView::reorderAllRequested, this, &StatefulOrderHistoryPage::reorderAll);
    connect(m_list, &OrderHistoryListView::expandRequested, this,
            [this](const QString &orderNumber) { m_notifier->toggleExpanded(orderNumber); });
    // Typing filters; a click into the field or a caret move does not.
    connect(m_search->field(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_notifier)
            m_notifier->searchController().setText(text);
    });

    // watch returns the current notifier, bound here at once, and calls the lambda with later
    // ones.
    bindNotifier(container.watch(
        orderHistoryNotifierProvider, this,
        [this](const std::shared_ptr<OrderHistoryNotifier> &notifier) { bindNotifier(notifier); }));
    // Starts the tab chain; rebuildSortBar continues it from the filter button.
    setTabOrder(m_search->field(), m_search->filterButton());
}

StatefulOrderHistoryPage::~StatefulOrderHistoryPage() = default;

void StatefulOrderHistoryPage::bindNotifier(const std::shared_ptr<OrderHistoryNotifier> &notifier)
{
    // With the same notifier only applyState runs.
    if (notifier != m_notifier) {
        // Drops this page's connections to the old search text before taking the new one.
        if (m_notifier)
            m_notifier->searchController().disconnect(this);
        m_notifier = notifier;
        if (!m_notifier)
            return;
        // The field takes the new text before the binding is connected.
        m_search->field()->setText(m_notifier->searchController().text());
        connect(&m_notifier->searchController(), &TextFieldValue::textChanged, this,
                [this](const QString &text) {
                    if (m_search->field()->text() != text)
                        m_search->field()->setText(text);
                });
        // A new notifier (a new log-in) brings its own request text.
        if (m_request)
            m_request->deleteLater();
        // Clearing both makes applyState build a new request block and sort bar for the new
        // notifier.
        m_request = nullptr;
        m_sortBar = nullptr;
    }
    applyState();
}

bool StatefulOrderHistoryPage::twoPane() const
{
    const std::optional<LayoutDataData> layout = LayoutData::of(this);
    // With no LayoutData above the page, it counts as one pane.
    return layout && layout->sideColumnShown;
}

void StatefulOrderHistoryPage::applyState()
{
    if (!m_notifier)
        return;
    const OrderHistoryState &state = m_notifier->state();
    if (!m_sortBar) {
        rebuildSortBar();
    } else if (state.sortType != m_shownSort || state.viewType != m_shownView) {
        // In place: the keys stay on the switch or the sort button, which a screen reader is on.
        static_cast<SortToolBar<OrderHistorySortType> *>(m_sortBar)->showViewAndSort(
            state.viewType == OrderHistoryViewType::card, state.sortType);
    }
    // A missing request block counts as a view change too, so the first apply builds it.
    const bool viewChanged = state.viewType != m_shownView || !m_request;
    m_shownSort = state.sortType;
    m_shownView = state.viewType;

    QScrollBar *scroll = m_list->verticalScrollBar();
    // The scroll position is read before setState, which may reset the rows.
    const int position = scroll->value();
    const int rowsBefore = m_model->rowCount();
    const auto firstRowBefore = rowsBefore > 0 ? m_model->rowAt(0) : OrderHistoryRowsModel::Row{};
    m_model->setState(state);
    // A reset of the rows leaves the request block to be placed again, not
    // built again.
    const bool reset = m_request.isNull() || viewChanged;
    Q_UNUSED(firstRowBefore);
    if (reset) {
        if (m_request)
            m_request->deleteLater();
        // The new block binds to the notifier's request text, and its button calls requestProduct.
        m_request = new ProductRequestItem(state.viewType, m_notifier->productRequestController(),
                                           [this] { m_actions->requestProduct(); });
    }
    placeRowWidgets();
    // A new emission or an expanded order keeps the place in the list.
    if (position > 0) {
        m_list->doItemsLayout();
        scroll->setValue(position);
    }
}

void StatefulOrderHistoryPage::placeRowWidgets()
{
    const int requestRow = m_model->productRequestRow();
    // Skipped when the block already sits in that row, as after an update without a reset.
    if (requestRow >= 0 && m_request && m_list->indexWidget(m_model->index(requestRow)) != m_request) {
        // The delegate takes this row kind's height from the given widget.
        m_list->rowDelegate()->setRowWidget(OrderHistoryRowsModel::Kind::productRequest, m_request);
        m_list->setIndexWidget(m_model->index(requestRow), m_request);
    }
    const int loadingRow = m_model->loadingRow();
    // Nothing to do once loaded (no loading row) or when the holder is already in place.
    if (loadingRow < 0 || m_list->indexWidget(m_model->index(loadingRow)))
        return;
    auto *holder = new QWidget;
    RowWidgetAccessible::mark(holder);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 16, 0, 16);
    m_loading = new CircularProgressIndicator;
    holderLayout->addWidget(m_loading, 0, Qt::AlignCenter);
    // The delegate is given the indicator, while the view holds the padded holder around it.
    m_list->rowDelegate()->setRowWidget(OrderHistoryRowsModel::Kind::loading, m_loading);
    m_list->setIndexWidget(m_model->index(loadingRow), holder);
}

void StatefulOrderHistoryPage::rebuildSortBar()
{
    const OrderHistoryState &state = m_notifier->state();
    // The sort bar's callbacks check through this pointer that the page still exists.
    const QPointer<StatefulOrderHistoryPage> self(this);
    auto *bar = new SortToolBar<OrderHistorySortType>(
        state.viewType == OrderHistoryViewType::card, m_twoPane,
        [self] {
            if (self && self->m_notifier)
                self->m_notifier->toggleView();
        },
        state.sortType,
        [self](const OrderHistorySortType &sort) {
            if (self && self->m_notifier)
                self->m_notifier->setSortType(sort);
        },
        OrderHistorySortType::values());
    QWidget *old = m_sortBar;
    m_sortBar = bar;
    // In two panes the bar goes under the search field; in one pane it goes at index 1 of the main
    // column, between the header and the list.
    if (m_twoPane)
        m_headerLayout->addWidget(bar);
    else
        m_mainLayout->insertWidget(1, bar);
    // Tab order: search field, filter button, sort button, display switch, list.
    setTabOrder(m_search->filterButton(), bar->sortButton());
    setTabOrder(bar->sortButton(), bar->displaySwitch());
    setTabOrder(bar->displaySwitch(), m_list);
    if (old) {
        // The keys go to the new bar's control in the old one's place before the old bar
        // goes; its own callback may be running: it goes once that is over.
        KeysHandover::handTo(old, bar);
        old->deleteLater();
    }
}

void StatefulOrderHistoryPage::updateLayoutMode()
{
    const bool now = twoPane();
    // Returns early only when the mode is unchanged and a bar exists, so the first call with a
    // notifier always builds one.
    if (now == m_twoPane && m_sortBar)
        return;
    m_twoPane = now;
    m_list->rowDelegate()->setTwoPane(now);
    if (m_notifier)
        rebuildSortBar();
    // Repaints because the delegate's end-of-row mark depends on the pane mode.
    m_list->viewport()->update();
}

void StatefulOrderHistoryPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayoutMode();
}

void StatefulOrderHistoryPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Follows the LayoutData found on each show, dropping the connection to an earlier one.
    if (LayoutData *holder = LayoutData::find(this); holder && holder != m_layoutData) {
        if (m_layoutData)
            m_layoutData->disconnect(this);
        m_layoutData = holder;
        connect(holder, &LayoutData::dataChanged, this, &StatefulOrderHistoryPage::updateLayoutMode);
    }
    updateLayoutMode();
}

void StatefulOrderHistoryPage::editShipToFilter()
{
    // The user data is read once, when the dialog opens.
    const std::optional<UserData> user = m_container.read(userDataNotifierProvider)->state();
    // The dialog's callback may run after the page's actions are gone, so it checks this pointer
    // first.
    const QPointer<OrderHistoryActions> actions(m_actions);
    auto *dialog = new ShipByPartyFilterDialog(
        [actions](QStringList selected) -> QCoro::Task<> {
            if (actions)
                co_await actions->applyShipToFilter(std::move(selected));
        },
        shipToChoices(user), user ? user->selectedShipToParties : std::nullopt,
        S::order_history_ship_to_party_filter_dialog_header(),
        S::order_history_ship_to_party_filter_dialog_button());
    // The dialog is shown without waiting for it, and filterDialogOpened is emitted right away
    // with it.
    startDetached(DefaultDialog::show(this, dialog), QStringLiteral("Ship-to filter dialog"));
    Q_EMIT filterDialogOpened(dialog);
}

void StatefulOrderHistoryPage::tapItem(const QString &uniqueOrderId)
{
    // An empty id does nothing.
    if (uniqueOrderId.isEmpty())
        return;
    // Two panes show the item in the side column; one pane pushes a product page.
    if (twoPane())
        startDetached(m_actions->showInSideColumn(uniqueOrderId), QStringLiteral("Showing a delivered item"));
    else
        startDetached(openProductPage(uniqueOrderId), QStringLiteral("Opening a delivered item"));
}

QCoro::Task<> StatefulOrderHistoryPage::openProductPage(QString uniqueOrderId)
{
    // The lookup may outlast the page or find it hidden, so both are checked after the await.
    QPointer<StatefulOrderHistoryPage> self(this);
    const std::optional<FullProduct> product = co_await m_actions->lookUpForPage(std::move(uniqueOrderId));
    if (!self || !product || !self->isVisible())
        co_return;
    Navigator *navigator = findAncestor<Navigator>(self);
    if (!navigator)
        co_return;
    co_await navigator->push(new PageLayout(
        new ProductInformationPage(self->m_container, fullProductToFullInfoProduct(*product))));
}

void StatefulOrderHistoryPage::addItem(int row)
{
    const OrderHistoryItem *item = m_model->itemAt(row);
    if (!item)
        return;
    const QPointer<StatefulOrderHistoryPage> self(this);
    // The container is captured by pointer for the add request, which the action may call later.
    ProviderContainer *container = &m_container;
    OrderHistoryActions::AddRequest addRequest = [self, container](CartProductNameAndMaterialNumber product) {
        return askThenAddRequest(self, *container, std::move(product));
    };
    startDetached(m_actions->addItem(item->materialNumber, item->sqUnique, item->productType, item->name,
                                     std::move(addRequest)),
                  QStringLiteral("Adding an item of the order history"));
}

void StatefulOrderHistoryPage::reorderAll(int row)
{
    // orderAt gives the order for its header or card and for the item rows under it; other rows do
    // nothing.
    const OrderHistoryOrder *order = m_model->orderAt(row);
    if (!order)
        return;
    m_actions->reorderAll(OrderHistoryActions::cartOrdersOf(*order));
}

} // namespace kestrio
