#pragma once

#include "order_history/model/order_history_state.h"
#include "platform/state/notifier.h"
#include "platform/state/provider.h"
#include "platform/state/text_field_value.h"
#include "platform/text/search_texts.h"
#include "repo/repositories/product_lists.h"
#include "repo/repositories/repo_stream.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kestrio {

class UserDataNotifier;

// The delivered items grouped by the customer's order numbers: built from
// every emission of the repository's grouped stream, searched, limited to the
// selected ship-to parties and sorted. Every operation publishes at once.
class OrderHistoryNotifier : public Notifier<OrderHistoryState> {
    Q_OBJECT
public:
    using Groups = FullProductGroups;

    // Listens to the groups from construction on; without a stream the
    // history stays unloaded.
    explicit OrderHistoryNotifier(std::shared_ptr<RepoStream<Groups>> groups = {},
                                  std::shared_ptr<UserDataNotifier> userData = {}, QObject *parent = nullptr);
    ~OrderHistoryNotifier() override;

    // Applies the search text and the current ship-to selection again to the
    // full lists (undoing expansions and selections made since the latest
    // emission), then sorts.
    void filter();
    // Sorts the shown list that the current sort concerns.
    void sortList();
    void setSortType(OrderHistorySortType sortType);
    void toggleView();
    // Flips every shown order with that order number.
    void toggleExpanded(const QString &orderNumber);
    // The item with that identifier becomes the only selected one, in the
    // shown orders and in the shown items.
    void setSelected(const QString &uniqueOrderId);

    [[nodiscard]] TextFieldValue &searchController() { return m_searchController; }
    [[nodiscard]] TextFieldValue &productRequestController() { return m_productRequestController; }

    // An emission of at least this many items is built on a worker thread
    // and taken when it is ready (unless a later one came first); a smaller
    // one at once.
    static constexpr qsizetype kBuiltAtOnce = 4096;

protected:
    void onDispose() override;

private:
    // What the search and the sorts compare, made once per emission and
    // looked up by a record's slot in the full lists.
    struct Keys {
        // Lowered order numbers (an order's name is its order number).
        SearchTexts orderNumbers;
        // Ranks of the lowered customer order numbers.
        QList<int> orderRanks;
        int orderRankCount = 0;
        // Ranks of the lowered item names, and those names by rank.
        QList<int> nameRanks;
        QList<QString> rankedNames;
        SearchTexts cylinderNumbers;
        // Ship-to parties as small numbers, so the selection is a table.
        QList<int> shipTos;
        QHash<QString, int> shipToIds;
        // Where each order's items start in the full item list, and where the last ends.
        QList<qsizetype> orderItemStarts;
        // The full lists in each sort's order (ascending, descending), made
        // once: a key filters them in that order instead of sorting.
        OrderHistoryItemList itemsByName[2];
        OrderHistoryOrderList ordersByNumber[2];
    };

    // What a shown order hands over to the order with its number in the next emission.
    struct Flags {
        bool expanded = false;
        QSet<QString> selected;
    };
    using Carried = QHash<QString, Flags>;
    // The shown lists made from one search's matches, and what else they
    // depend on (the full lists are the emission's).
    struct Shown {
        int direction = 0;
        bool productSort = true;
        bool byShipTo = false;
        QList<bool> shipToKept;
        OrderHistoryOrderList orders;
        OrderHistoryItemList items;
    };
    // One search text's matches in the full lists, by slot in increasing
    // order (names by rank): a longer text that contains it is searched for
    // only among them.
    struct Matches {
        QString text;
        // The empty text matches everything and lists nothing.
        bool all = false;
        QList<qsizetype> orders;
        QList<int> names;
        QList<qsizetype> cylinders;
        std::optional<Shown> shown;
    };
    // An emission's full lists and keys, made from the groups and the flags alone.
    struct Built {
        Keys keys;
        OrderHistoryOrderList orders;
        OrderHistoryItemList items;
    };

    void onGroups(const Groups &groups);
    [[nodiscard]] Carried carriedFlags() const;
    [[nodiscard]] static Built build(const Groups &groups, const Carried &carried);
    void adopt(Built built);
    // The shown lists from the full ones in state: searched, limited to the
    // selected ship-to parties, sorted.
    void applyFilter(OrderHistoryState &state);
    [[nodiscard]] Matches &matchesFor(const QString &search);
    [[nodiscard]] Matches searched(const QString &search);
    [[nodiscard]] Matches narrowed(const QString &search, const Matches &among) const;
    void sortShown(OrderHistoryState &state) const;

    std::shared_ptr<RepoStream<Groups>> m_groups;
    std::shared_ptr<UserDataNotifier> m_userData;
    TextFieldValue m_searchController;
    TextFieldValue m_productRequestController;
    Keys m_keys;
    // The texts searched since the latest emission, each containing the one
    // before: typing on narrows the last, a Backspace finds its text again.
    QList<Matches> m_searches;
    // Tables of a key's matches, kept so that a key allocates none of
    // tens of thousands of entries.
    QList<bool> m_orderFound;
    QList<bool> m_nameFound;
    QList<bool> m_cylinderFound;
    std::vector<qsizetype> m_picks;
    // Counts the emissions, so that one built late is dropped.
    quint64 m_emissions = 0;
};

// Made anew with the product repository, so at every log-in and log-out.
extern const Provider<std::shared_ptr<OrderHistoryNotifier>> orderHistoryNotifierProvider;

} // namespace kestrio
