/*
 * The stock page puts a header with a search bar and filter button above a stack that shows a
 * spinner, the card view or the list view, next to a product information column. It follows the
 * StockManagementNotifier handed out by the provider container and renders that notifier's state
 * into two list models, while typed text flows back into the notifier. Layout data found among the
 * page's ancestors decides the wide and two-pane rendering and where the sort bar sits. Row
 * activations go to onPart, which adds to the cart or opens a product, either in the side column
 * (two-pane) or as a pushed page.
 */
#include "stock_management/pages/stateful_stock_management_page.h"

#include "cart/controller/cart_controller.h"
#include "cart/widgets/ask_then_add_request.h"
#include "common/ship_to_lists.h"
#include "common/user_data_notifier.h"
#include "common/user_notifications_handler.h"
#include "common/widgets/sort_tool_bar.h"
#include "l10n/s.h"
#include "platform/async/start_detached.h"
#include "platform/state/provider_container.h"
#include "product_information/model/full_info_product.h"
#include "product_information/notifier/product_infomation_notifier.h"
#include "product_information/widgets/product_information_page.h"
#include "product_information/widgets/stateful_product_information_column.h"
#include "repo/provider/provider.h"
#include "repo/repositories/product_repository.h"
#include "settings/pages/stateful_settings_page.h"
#include "stock_management/notifier/stock_management_notifier.h"
#include "stock_management/widgets/stock_card_list_model.h"
#include "stock_management/widgets/stock_list_view.h"
#include "stock_management/widgets/stock_product_list_model.h"
#include "stock_management/widgets/stock_row_delegate.h"
#include "widgets/controls/circular_progress_indicator.h"
#include "widgets/controls/default_dialog.h"
#include "widgets/controls/default_outlined_button.h"
#include "widgets/controls/header_widget.h"
#include "widgets/controls/input_field.h"
#include "widgets/controls/page_padding.h"
#include "widgets/controls/search_bar_with_filter.h"
#include "widgets/controls/ship_by_party_filter_dialog.h"
#include "widgets/foundation/keys_handover.h"
#include "widgets/foundation/navigator.h"
#include "widgets/foundation/page_layout/layout_data.h"
#include "widgets/foundation/page_layout/page_layout.h"
#include "widgets/foundation/page_layout/page_layout_builder.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrio {

namespace {

// The dialog awaits this before it closes itself: save, then filter the lists.
QCoro::Task<> applyShipTo(ProviderContainer *container, std::shared_ptr<UserDataNotifier> users,
                          QStringList selected)
{
    // The selection is saved first and only then are the lists filtered again, so the filtering
    // runs after the save has finished.
    co_await users->setSelectedShipToParty(std::move(selected));
    container->read(shipToListsProvider)->filterAgain(ShipToLists::First::stock);
}

} // namespace

StatefulStockManagementPage::StatefulStockManagementPage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
{
    setObjectName(QStringLiteral("statefulStockManagementPage"));
    auto *main = new QWidget;
    m_mainColumn = new QVBoxLayout(main);
    m_mainColumn->setContentsMargins(0, 0, 0, 0);
    m_mainColumn->setSpacing(0);

    auto *header = new QWidget;
    m_headerColumn = new QVBoxLayout(header);
    m_headerColumn->setContentsMargins(0, 0, 0, 0);
    m_headerColumn->setSpacing(0);
    m_headerColumn->addWidget(new HeaderWidget(S::stock_management_page_header()));
    m_headerColumn->addSpacing(8);
    // The filter button of the bar opens the ship-to dialog through openFilter.
    m_searchBar = new SearchBarWithFilter([this] { openFilter(); });
    m_headerColumn->addWidget(m_searchBar);
    m_headerColumn->addSpacing(4);
    m_mainColumn->addWidget(new PagePadding(header, PagePadding::Flags{.noBottom = true}));

    // The order in which the three widgets are added does not matter: render picks one by pointer
    // with setCurrentWidget.
    m_content = new QStackedWidget;
    m_loading = new QWidget;
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->setContentsMargins(24, 24, 24, 24);
    auto *spinner = new CircularProgressIndicator;
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter | Qt::AlignTop);
    loadingLayout->addStretch(1);
    m_content->addWidget(m_loading);

    // Each view gets its own delegate in card or list mode, and both models are children of the
    // page.
    m_cardModel = new StockCardListModel(this);
    m_cardView = new StockListView(new StockRowDelegate(StockRowDelegate::Mode::cards));
    m_cardView->setModel(m_cardModel);
    m_cardView->setAccessibleName(S::stock_management_page_header());
    m_content->addWidget(m_cardView);
    m_listModel = new StockProductListModel(this);
    m_listView = new StockListView(new StockRowDelegate(StockRowDelegate::Mode::list));
    m_listView->setModel(m_listModel);
    m_listView->setAccessibleName(S::stock_management_page_header());
    m_content->addWidget(m_listView);
    // The flag tells onPart which of the two models the activated index belongs to.
    connect(m_cardView, &StockListView::partActivated, this,
            [this](const QModelIndex &index, StockRowPart::Kind kind) { onPart(index, kind, true); });
    connect(m_listView, &StockListView::partActivated, this,
            [this](const QModelIndex &index, StockRowPart::Kind kind) { onPart(index, kind, false); });
    m_mainColumn->addWidget(m_content, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *builder = new PageLayoutBuilder(
        main, new StatefulProductInformationColumn(container, SideDescriptionType::stock));
    // The column showed a row of the cards or the list, whichever is in view.
    builder->setSideFocusReturn(m_content);
    layout->addWidget(builder);

    // Typing only reaches a notifier that exists, and the notifier filters on every change; when
    // watchNotifier copies the notifier's text into the field, this fires once with that same
    // text.
    connect(m_searchBar->field(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_notifier)
            m_notifier->setSearchText(text);
    });
    // watch returns the current notifier for the first call and invokes the callback on later
    // replacements, so both paths go through watchNotifier.
    watchNotifier(container.watch(
        stockManagementNotifierProvider, this,
        [this](const std::shared_ptr<StockManagementNotifier> &notifier) { watchNotifier(notifier); }));
}

StatefulStockManagementPage::~StatefulStockManagementPage() = default;

InputField *StatefulStockManagementPage::searchField() const
{
    return m_searchBar->field();
}

QWidget *StatefulStockManagementPage::filterButton() const
{
    return m_searchBar->filterButton();
}

QWidget *StatefulStockManagementPage::currentContent() const
{
    return m_content->currentWidget();
}

void StatefulStockManagementPage::watchNotifier(const std::shared_ptr<StockManagementNotifier> &notifier)
{
    // Connections are only reset for a different notifier; the same notifier still re-renders
    // below.
    if (notifier != m_notifier) {
        if (m_notifier)
            disconnect(m_notifier.get(), nullptr, this, nullptr);
        m_notifier = notifier;
        // The field shows the notifier's text (a new notifier starts empty).
        if (m_notifier && m_searchBar->field()->text() != m_notifier->searchText())
            m_searchBar->field()->setText(m_notifier->searchText());
    }
    // Every call renders, so a new state from the provider always reaches the views.
    render();
}

bool StatefulStockManagementPage::event(QEvent *event)
{
    // The layout data is looked up from the page's position, so it is sought again whenever the
    // page gets a new parent or is shown.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchLayout();
    return QWidget::event(event);
}

void StatefulStockManagementPage::watchLayout()
{
    LayoutData *holder = LayoutData::find(this);
    // The dataChanged connection moves to whatever holder find returns, null included, and render
    // runs either way.
    if (holder != m_layoutData) {
        if (m_layoutData)
            disconnect(m_layoutData, nullptr, this, nullptr);
        m_layoutData = holder;
        if (m_layoutData)
            connect(m_layoutData, &LayoutData::dataChanged, this, &StatefulStockManagementPage::render);
    }
    render();
}

void StatefulStockManagementPage::render()
{
    // Without layout data the page counts as narrow and single-pane.
    const std::optional<LayoutDataData> layout = m_layoutData ? m_layoutData->data() : std::nullopt;
    const bool wide = layout && layout->mainColumnLarge;
    const bool twoPane = layout && layout->sideColumnShown;
    // Delegates and item layouts are redone only when a flag changes; for example, the side column
    // appearing sets twoPane, which switches both delegates to information mode and lays out every
    // row again.
    if (wide != m_wide || twoPane != m_twoPane) {
        m_wide = wide;
        m_twoPane = twoPane;
        m_cardView->rowDelegate()->setWide(wide);
        m_cardView->rowDelegate()->setInformation(twoPane);
        m_listView->rowDelegate()->setInformation(twoPane);
        m_cardView->doItemsLayout();
        m_listView->doItemsLayout();
    }
    // The sort bar is built before the notifier check, so it exists even without a notifier,
    // showing the card view and the default sort.
    rebuildSortBar();
    if (!m_notifier)
        return;
    const StockManagementState &state = m_notifier->state();
    // Only the list in view follows each search: the other one catches up
    // when it is shown (a change of rows keeps its place by the rows' keys).
    const bool cards = state.viewType == StockManagementViewType::card;
    // A view only gets new rows when it is the one in view and the state holds its list.
    if (cards && state.materialGroups)
        m_cardModel->setGroups(*state.materialGroups);
    if (!cards && state.products)
        m_listModel->setProducts(*state.products);
    // The spinner shows while loading, whatever the view type.
    QWidget *shown = m_loading;
    if (!state.isLoading())
        shown =
            state.viewType == StockManagementViewType::card ? static_cast<QWidget *>(m_cardView) : m_listView;
    if (m_content->currentWidget() != shown) {
        // Focus moves to the newly shown widget only when the previous one had it.
        const bool hadFocus = m_content->currentWidget() && m_content->currentWidget()->hasFocus();
        m_content->setCurrentWidget(shown);
        // Plain focus here and for the sort bar: no scroll area holds the page's header or
        // its lists, which scroll only within themselves.
        if (hadFocus)
            shown->setFocus();
    }
}

void StatefulStockManagementPage::rebuildSortBar()
{
    // Without a notifier the bar is built for the card view and the default sort.
    const StockManagementViewType view =
        m_notifier ? m_notifier->state().viewType : StockManagementViewType::card;
    const StockManagementSortType sort =
        m_notifier ? m_notifier->state().sortType : StockManagementSortType();
    // The tuple records what the bar was built for; an equal tuple means the standing bar is
    // already right.
    const auto wanted = std::make_tuple(view, sort.value(), m_wide);
    if (m_sortBar && m_sortBarFor == wanted)
        return;
    // Another view or sort is shown by the bar that stands: the keys stay on its switch or
    // its sort button, which a screen reader is on.
    if (m_sortBar && m_sortBarFor && std::get<2>(*m_sortBarFor) == m_wide) {
        m_sortBarFor = wanted;
        static_cast<SortToolBar<StockManagementSortType> *>(m_sortBar)->showViewAndSort(
            view == StockManagementViewType::card, sort);
        return;
    }
    m_sortBarFor = wanted;
    QWidget *old = m_sortBar;
    auto *bar = new SortToolBar<StockManagementSortType>(
        view == StockManagementViewType::card, m_wide,
        [this] {
            if (m_notifier)
                m_notifier->toggleViewType();
        },
        sort,
        [this](const StockManagementSortType &chosen) {
            if (m_notifier)
                m_notifier->setSortType(chosen);
        },
        StockManagementSortType::values());
    // The new bar replaces the old one in m_sortBar at once; the old one is kept aside for the key
    // handover below.
    m_sortBar = bar;
    // Inside the padded header block when the main column is large, else
    // across the whole column below it.
    if (m_wide)
        m_headerColumn->addWidget(bar);
    else
        m_mainColumn->insertWidget(1, bar);
    // A new bar joins the end of the focus chain; Tab follows the page from top to bottom.
    setTabOrder(m_searchBar->filterButton(), bar->sortButton());
    // The chain runs filter button, sort button, display switch, card view, list view.
    setTabOrder(bar->sortButton(), bar->displaySwitch());
    setTabOrder(bar->displaySwitch(), m_cardView);
    setTabOrder(m_cardView, m_listView);
    if (old) {
        // The keys go to the new bar's control in the old one's place before the old bar
        // hides (Qt would hand them along the chain) and goes.
        KeysHandover::handTo(old, bar);
        // Its own callback may be running: it goes once that is over.
        old->hide();
        // Taking the parent away removes it from the layout at once, while deleteLater waits for
        // the event loop so a running callback of the bar can finish.
        old->setParent(nullptr);
        old->deleteLater();
    }
}

void StatefulStockManagementPage::onPart(const QModelIndex &index, StockRowPart::Kind kind, bool cards)
{
    // Activations without a valid index are ignored.
    if (!index.isValid())
        return;
    if (cards) {
        // A card row is either a group row or one of its items; row.item is the item's position in
        // the group, or negative for a group row.
        const StockCardListModel::Row row = m_cardModel->rowAt(index.row());
        const StockManagementMaterialGroup group = m_cardModel->groupAt(index.row());
        switch (kind) {
        case StockRowPart::details:
            toggleGroup(group.materialNumber);
            return;
        // Reorder and cart both add the group's material, taking the special-gas identifier and
        // kind from its first product.
        case StockRowPart::reorder:
        case StockRowPart::cart: {
            const StockManagementProduct &first = group.products.first();
            startDetached(addToCart(group.materialNumber, group.name, first.sqUnique(), first.productType()),
                          QStringLiteral("Adding to the cart from the stock"));
            return;
        }
        case StockRowPart::choose:
            // Choosing only opens a product from an item row.
            if (row.item >= 0)
                startDetached(chooseItem(group.products.at(row.item).uniqueOrderId()),
                              QStringLiteral("Opening a stocked cylinder"));
            return;
        }
        // Other kinds do nothing on cards.
        return;
    }
    // On list rows the cart part adds the product and every other part opens it.
    const StockManagementProduct product = m_listModel->productAt(index.row());
    if (kind == StockRowPart::cart) {
        startDetached(
            addToCart(product.materialNumber(), product.name(), product.sqUnique(), product.productType()),
            QStringLiteral("Adding to the cart from the stock"));
    } else {
        startDetached(chooseItem(product.uniqueOrderId()), QStringLiteral("Opening a stocked cylinder"));
    }
}

void StatefulStockManagementPage::toggleGroup(const QString &materialNumber)
{
    if (m_notifier)
        m_notifier->toggleExpanded(materialNumber);
}

QCoro::Task<> StatefulStockManagementPage::chooseItem(QString uniqueOrderId)
{
    // The guarded pointer becomes null if the page is destroyed during the look-up, and self is
    // checked before it is used again.
    QPointer<StatefulStockManagementPage> self(this);
    const std::shared_ptr<ProductRepository> repository = m_container.read(productRepositoryProvider);
    const std::shared_ptr<UserNotificationsHandler> notifications =
        m_container.read(userNotificationsHandlerProvider);
    // The layout at tap time decides where the product is shown, even if it changes during the
    // look-up.
    const bool twoPane = m_twoPane;
    // Only the last tap counts: a look-up that ends after a newer one is dropped.
    const quint64 ticket = ++m_chooseTicket;
    QPointer<Navigator> navigator;
    if (twoPane) {
        // In two-pane mode the tapped item is marked selected at once, before the look-up ends.
        if (m_notifier)
            m_notifier->setSelected(uniqueOrderId);
    } else {
        // The navigator is found before awaiting, from the page's current place in the widget
        // tree.
        navigator = Navigator::of(this);
    }
    const ProductLookupResult result = co_await repository->getProductByUniqueOrderID(uniqueOrderId);
    if (!self || ticket != self->m_chooseTicket)
        co_return;
    // A failed look-up only reports a network error.
    if (result.isError()) {
        notifications->addErrorWithTaskTypeAndErrorType(QString(), UserTaskType::none,
                                                        UserApiErrorType::network);
        co_return;
    }
    if (twoPane) {
        // The side column's notifier receives the result's value as it is, an empty one included.
        self->m_container.read(productInformationNotifierProvider)->setProduct(result.value);
        co_return;
    }
    // In single-pane mode nothing is pushed without a product or when the navigator is gone.
    if (!result.value || !navigator)
        co_return;
    auto *page = new PageLayout(
        new ProductInformationPage(self->m_container, fullProductToFullInfoProduct(*result.value)));
    co_await navigator->push(page);
}

QCoro::Task<> StatefulStockManagementPage::addToCart(QString materialNumber, QString productName,
                                                     std::optional<QString> sgUnique, SimpleProductType type)
{
    // Normal products add one piece straight away without waiting for the cart; other kinds go
    // through askThenAddRequest with the product's name and material.
    if (type == SimpleProductType::normal) {
        const std::shared_ptr<CartController> cart = m_container.read(cartProvider);
        startDetached(cart->addByMaterialNumberAndSgUnique(materialNumber, sgUnique, 1),
                      QStringLiteral("Adding a stocked product to the cart"));
        co_return;
    }
    CartProductNameAndMaterialNumber reference;
    reference.productName = productName;
    reference.materialNumber = materialNumber;
    reference.sgUnique = sgUnique;
    co_await askThenAddRequest(this, m_container, std::move(reference));
}

void StatefulStockManagementPage::openFilter()
{
    const std::shared_ptr<UserDataNotifier> users = m_container.read(userDataNotifierProvider);
    // Without user data the dialog opens with no preselected ship-to parties.
    const std::optional<UserData> user = users->state();
    // The dialog's callback holds the container and the user notifier, not the page.
    ProviderContainer *container = &m_container;
    auto *dialog = new ShipByPartyFilterDialog(
        [container, users](QStringList selected) {
            return applyShipTo(container, users, std::move(selected));
        },
        StatefulSettingsPage::shipToChoices(user), user ? user->selectedShipToParties : std::nullopt,
        S::stock_management_ship_to_party_filter_dialog_header(),
        S::stock_management_ship_to_party_filter_dialog_button());
    // The dialog runs detached and the signal follows at once, handing the dialog to whoever
    // listens.
    startDetached(DefaultDialog::show(this, dialog), QStringLiteral("Ship-to filter dialog"));
    Q_EMIT filterDialogOpened(dialog);
}

} // namespace kestrio
