#pragma once

#include "common/model/stock_management_sort_type.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"
#include "stock_management/model/simple_product_info.h"
#include "stock_management/model/stock_management_state.h"
#include "stock_management/notifier/stock_delivery.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kestrio {

class ProductRepository;
class UserDataNotifier;

// The stock at the customer's sites, grouped by material: searched, filtered
// by the current user's ship-to selection and sorted for the stock page.
// The search text lives here, not in the page, so it outlives tab changes.
class StockManagementNotifier : public Notifier<StockManagementState> {
    Q_OBJECT
public:
    // Listens to the repository's stocked items (direction set) at once.
    StockManagementNotifier(std::shared_ptr<ProductRepository> repository,
                            std::shared_ptr<UserDataNotifier> userData, QObject *parent = nullptr);
    // For tests and benchmarks: no repository, groups come through receive().
    explicit StockManagementNotifier(std::shared_ptr<UserDataNotifier> userData, QObject *parent = nullptr);
    ~StockManagementNotifier() override;

    // A product's kind and name by material number and special-gas identifier
    // (none matches none), or none when the stock holds no such product. The
    // whole delivered stock is searched, whatever the stock page shows.
    [[nodiscard]] std::optional<SimpleProductInfo>
    getSimpleProductInfoByMaterialNumberAndSgUnique(const QString &materialNumber,
                                                    const std::optional<QString> &sgUnique) const;

    // Applies the search text and the current ship-to selection again to
    // the delivered lists, then sorts.
    void filter();
    // Sorts the shown list of the current view.
    void sortList();
    // Makes that item the only selected one.
    void setSelected(const QString &uniqueOrderId);
    void setSortType(StockManagementSortType sortType);
    void toggleExpanded(const QString &materialNumber);
    void toggleViewType();

    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    // Every change filters at once.
    void setSearchText(const QString &text);

    // One delivery of the stock: the stocked items grouped by material
    // number, taken at once.
    void receive(const FullProductGroups &groups);
    // The same for a delivery from the repository: one of kBuiltAtOnce
    // items or more is built on a worker thread and taken when it is ready
    // (unless a later delivery came first).
    void receiveLarge(const FullProductGroups &groups);
    static constexpr qsizetype kBuiltAtOnce = 4096;

Q_SIGNALS:
    void searchTextChanged(const QString &text);

private:
    void listen();
    // Carries the shown groups' expanded flags and selection over to the
    // delivery and publishes it filtered and sorted.
    void adopt(StockDelivery delivery);
    // The state with the search text, the ship-to selection and the sort
    // applied to its delivered lists (which it must have).
    [[nodiscard]] StockManagementState filtered(StockManagementState next);
    [[nodiscard]] std::optional<QStringList> shipToSelection() const;

    std::shared_ptr<ProductRepository> m_repository;
    std::shared_ptr<UserDataNotifier> m_userData;
    std::shared_ptr<RepoStream<FullProductGroups>> m_stream;
    QString m_searchText;
    // Counts the deliveries, so that one built late is dropped.
    quint64 m_deliveries = 0;

    // The last search's matches (before the ship-to selection), as positions
    // in the delivered lists: a longer text that contains the last one only
    // narrows them.
    struct Matches {
        bool valid = false;
        QString text;
        QList<qsizetype> groups;
        QList<qsizetype> products;
    };
    Matches m_matches;
    // Buffers a search fills and reads within one key, kept so that a key
    // on tens of thousands of items asks for no fresh memory; and the
    // positions of every item, for a search emptied.
    struct SearchScratch {
        QList<bool> nameFound;
        QList<bool> groupFound;
        QList<bool> productFound;
        QList<bool> matched;
        std::vector<qsizetype> positions;
        std::optional<QList<qsizetype>> everyGroup;
        std::optional<QList<qsizetype>> everyProduct;
    };
    SearchScratch m_scratch;
    // One entry per distinct lowered name: the name matches the last search.
    int m_nameCount = 0;

    // Made once per delivery, so a new ship-to selection is integer work:
    // each delivered item's ship-to as a small number, where each delivered
    // group starts in the delivered items, and the delivered items' stable
    // order by name (ascending, descending).
    QHash<QString, int> m_shipToIds;
    QList<int> m_itemShipTo;
    QList<qsizetype> m_groupStart;
    // The rank of each delivered group's name, by material number, and the same
    // per delivered group: what the cards sort by.
    QHash<QString, int> m_groupNameRanks;
    QList<int> m_groupSortRank;
    QList<qsizetype> m_byName[2];
    // The delivery's search texts and name ranks (see StockDelivery).
    SearchTexts m_names;
    SearchTexts m_materialNumbers;
    SearchTexts m_cylinderNumbers;
    QList<int> m_groupNameRank;
    QList<int> m_itemNameRank;
    // The delivered items as one shared store (see StockDelivery), and all
    // of them in name order, made on first use per direction.
    SharedRecordList<StockManagementProduct> m_delivered;
    std::optional<SharedRecordList<StockManagementProduct>> m_allByName[2];
    // All delivered groups in the cards' order, made on first use per direction.
    std::optional<QList<StockManagementMaterialGroup>> m_allGroupsByName[2];
};

// Made anew with the product repository (log-in, log-out); kept while
// nothing watches it, so the search text survives tab changes.
extern const Provider<std::shared_ptr<StockManagementNotifier>> stockManagementNotifierProvider;

} // namespace kestrio
